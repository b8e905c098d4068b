// Commands that arrange and watch the stores and the outside services.

#include <strings.h>

#include "drive/command.h"
#include "drive/session.h"
#include "engine/base/text_format.h"
#include "platform/desktop/json.h"
#include "platform/desktop/simulation.h"
#include "platform/notifications.h"

namespace drive {
namespace {

namespace desktop = platform::desktop;

// Compares the word with the name of each enumerator, ignoring case, so "int" and "INT" both give
// Type::Int. A word that fits none fails the command, with `what` naming the kind of word in the
// message.
template <class Enum>
Enum ToEnum(const std::string& word, std::string_view what) {
    for (const Enum value : engine::EnumValues<Enum>()) {
        if (strcasecmp(word.c_str(), engine::EnumName(value).c_str()) == 0) return value;
    }
    throw Failure(fmt::format("there is no {} \"{}\"", what, word));
}

// ToEnum matches these names against what a script writes, so renaming one changes the command's
// syntax.
enum class Type { Int, Float, Bool, Text };

// Takes only these exact spellings: unlike the enum words, "TRUE" fails.
bool ToBool(const std::string& word) {
    if (word == "true" || word == "True" || word == "1") return true;
    if (word == "false" || word == "False" || word == "0") return false;
    throw Failure(fmt::format("\"{}\" is neither true nor false", word));
}

// Takes the type first and then the value, as in `pref coins int 5`. An unknown type or a bad bool
// throws before the store is touched.
void Write(platform::Preferences& store, const std::string& key, Words& words) {
    switch (ToEnum<Type>(words.Text(), "type")) {
        case Type::Int: store.SetInt(key, words.Integer()); break;
        case Type::Float: store.SetFloat(key, static_cast<float>(words.Number())); break;
        case Type::Bool: store.SetBool(key, ToBool(words.Text())); break;
        case Type::Text: store.SetString(key, words.Text()); break;
    }
    store.Flush();
}

// A key that the store does not hold reads as null, not as a failure.
Json Read(const platform::Preferences& store, const std::string& key) {
    const auto value = store.Find(key);
    if (!value) return nullptr;
    // Floats are dealt with before the visit, which would turn 0.1f into the double
    // 0.10000000149011612.
    if (const float* number = std::get_if<float>(&*value)) return desktop::Widen(*number);
    return std::visit([](const auto& held) { return Json(held); }, *value);
}

// Keeps the function, not the store it returns: the commands below are built during static
// initialization, and the store is to be fetched only when one of them runs.
Command::Handler Access(platform::Preferences& (*store)()) {
    return [store](Words& words, Json& answer) {
        const std::string key = words.Text();
        // The key alone reads, as in `pref coins`; anything after it makes the command a write.
        if (words.HasMore()) {
            Write(store(), key, words);
        } else {
            answer["value"] = Read(store(), key);
        }
    };
}

const Command kPref("pref", Access(platform::Prefs));
const Command kPlain("plain", Access(platform::PlainPrefs));
const Command kServices("services", Access(desktop::ServiceState));

Json ReadAll(const platform::Preferences& store) {
    // Starts as an object so that an empty store answers {} and not null.
    Json values = Json::object();
    for (const std::string& key : store.Keys()) values[key] = Read(store, key);
    return values;
}
const Command kStored("stored", [](Words&, Json& answer) {
    answer["prefs"] = ReadAll(platform::Prefs());
    answer["plain"] = ReadAll(platform::PlainPrefs());
    answer["services"] = ReadAll(desktop::ServiceState());
});

void SetRemoteValue(Words& words, Json&) {
    // Read in a statement of its own, because C++ leaves the order of evaluating a call's
    // arguments open and the key must be taken before the value.
    const std::string key = words.Text();
    desktop::PublishRemoteValue(key, words.Text());
}
const Command kRemote("remote", SetRemoteValue, Command::Lasting);

void SetService(Words& words, Json&) {
    const std::string name = words.Text();
    // Parsed before the name is looked at, so a bad response word fails the command with nothing
    // changed, for the network too.
    const auto response = ToEnum<desktop::Response>(words.Text(), "response");
    // The network is told apart before the name is looked up as a Service. It is either reachable
    // or not, so any response but Ok cuts it off.
    if (name == "network") {
        desktop::SetNetworkReachable(response == desktop::Response::Ok);
    } else {
        desktop::SetResponse(ToEnum<desktop::Service>(name, "service"), response);
    }
}
const Command kService("service", SetService, Command::Lasting);

// Filled by the listeners below and emptied by `events` and `links`, so each entry is answered
// once.
Json unreadEvents = Json::array();
Json unreadLinks = Json::array();

// BeginSession runs this before the first command can boot the game, so what happens during the
// boot is kept as well. The listeners are never disconnected, which suits lists that live as long
// as the process.
const Hook kListen(Hook::ProcessStart, [](Json&) {
    desktop::onEventRecorded().ConnectForever([](const std::string& name, const platform::AnalyticsPairs& pairs) {
        unreadEvents.push_back({{"name", name}, {"pairs", desktop::ToJson(pairs)}});
    });
    desktop::onLinkOpened().ConnectForever([](const std::string& link) { unreadLinks.push_back(link); });
});

// Leaves a new empty array behind, so a second `events` with nothing recorded in between answers
// [].
const Command kEvents("events",
                      [](Words&, Json& answer) { answer["events"] = std::exchange(unreadEvents, Json::array()); });
const Command kLinks("links",
                     [](Words&, Json& answer) { answer["links"] = std::exchange(unreadLinks, Json::array()); });

// Shows what is scheduled at this moment and takes nothing away, so asking twice gives the same
// list.
const Command kNotices("notices", [](Words&, Json& answer) {
    answer["notices"] = Json::array();
    for (const platform::Notification& notice : platform::Notifications::Scheduled()) {
        answer["notices"].push_back({{"time", notice.fireTime.ToString()},
                                     {"channel", notice.channelId},
                                     {"title", notice.title},
                                     {"text", notice.text},
                                     {"icon", notice.largeIcon}});
    }
});

/// The consent form is one of the first-run windows, which a prepared profile has behind it.
const Hook kProfileConsent(Hook::ProcessStart, [](Json&) {
    // Only a run's first process with an empty save gets past this, and only with a profile other
    // than "fresh". A later process keeps whatever consent the save holds.
    if (!options().saveWasEmpty || options().profile == "fresh") return;
    desktop::RememberConsent(true);
    desktop::ServiceState().Flush();
});

}  // namespace
}  // namespace drive
