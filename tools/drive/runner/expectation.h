#pragma once

#include "drive/command.h"

namespace drive {

/// The value at a dotted path of an answer: "match.bots.0.level". After a list, "length" is its size and any other
/// name collects that field of every item. What is absent is null.
Json Select(const Json& answer, const std::string& path);

/// Whether `actual OPERATOR expected` holds; see docs/drive.md for the operators. Throws a Failure for an unknown one.
bool Holds(const Json& actual, const std::string& comparison, const std::string& expected);

/// Throws a Failure unless `actual OPERATOR expected` holds; see docs/drive.md for the operators.
void Expect(const Json& actual, const std::string& comparison, const std::string& expected);

/// A text without its quotes; anything else as JSON.
std::string ToWord(const Json& value);

}  // namespace drive
