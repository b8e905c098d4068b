/*
 * Lists the keys that particle design data may hold, with the bounds that the emitter's arithmetic
 * relies on.
 */
#include "engine/effects/particle_settings.h"

namespace engine {

void Codec<Spread>::Load(Spread& spread, const DataNode& data, const LoadContext& context) {
    const auto bounds = LoadValue<Vec2>(data, context);
    spread = {bounds.x, bounds.y};
}

void ParticleSettings::Burst::Describe(Fields& fields) {
    fields.Required("count", count).Range(1);
    // A burst fires only if its time is below the duration: with a duration of 1, a time of 1 is
    // never reached.
    fields.Optional("time", time).Range(0);
}

void ParticleSettings::Describe(Fields& fields) {
    // Above zero, so that a round takes up some time: RunEmitter ends one as soon as its time
    // reaches the duration.
    fields.Optional("duration", duration).Range(0.01f);
    fields.Optional("loop", loop);
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("unscaledTime", unscaledTime);
    fields.Optional("destroyWhenDone", destroyWhenDone);
    fields.Optional("leaveBehind", leaveBehind);
    fields.Optional("rate", rate).Range(0);
    fields.Optional("bursts", bursts);
    fields.Optional("emitter", emitter);
    fields.Optional("angle", angle).Range(0, 180);
    fields.Optional("radius", radius).Range(0);
    fields.Optional("box", box);
    // Sprites divides a particle's age by its lifetime, so zero must not get in.
    fields.Optional("lifetime", lifetime).Range(0.01f);
    fields.Optional("speed", speed);
    fields.Optional("gravity", gravity);
    fields.Optional("rise", rise);
    fields.Optional("drag", drag).Range(0);
    fields.Optional("texture", texture);
    fields.Optional("additive", additive);
    fields.Optional("flat", flat);
    fields.Optional("flutter", flutter);
    fields.Optional("size", size).Range(0);
    fields.Optional("spin", spin);
    fields.Optional("colors", colors);
    fields.Optional("sizeOverLife", sizeOverLife);
    fields.Optional("colorOverLife", colorOverLife);
}

}  // namespace engine
