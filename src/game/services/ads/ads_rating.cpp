/*
 * Turns a player's age into the tags and content rating that advertisement requests carry. One
 * bound decides both child tags and the step to MA, so a player is either tagged as a child or
 * rated MA, never both.
 */
#include "game/services/ads/ads_rating.h"

namespace nebrix {
namespace {

using AgeRating = ADSRating::AgeRating;

constexpr uint8_t kOldestChild = 12;

AgeRating RatingFor(uint8_t age) {
    // The enum's 16 is not the bound for MA: 13 already gives MA, 12 gives T, 7 to 11 give PG, and
    // anything lower gives G.
    if (age > kOldestChild) return AgeRating::MA;
    if (age >= static_cast<uint8_t>(AgeRating::T)) return AgeRating::T;
    if (age >= static_cast<uint8_t>(AgeRating::PG)) return AgeRating::PG;
    return AgeRating::G;
}

}  // namespace

ADSRating::ADSRating(uint8_t age)
    : tagForChildDirectedTreatment(age <= kOldestChild),
      tagForUnderAgeOfConsent(age <= kOldestChild),
      rating(RatingFor(age)) {}

platform::AdContentRating ADSRating::GetRating() const {
    switch (rating) {
        case AgeRating::G: return platform::AdContentRating::G;
        case AgeRating::PG: return platform::AdContentRating::PG;
        case AgeRating::T: return platform::AdContentRating::T;
        case AgeRating::MA: break;
    }
    return platform::AdContentRating::MA;
}

}  // namespace nebrix
