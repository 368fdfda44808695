// Checks a mission script against the data set's rules, line by line and
// then as a graph of triggers.
#include "tools/mkdata/missions/mission_check.h"

#include <cctype>
#include <cstring>
#include <map>
#include <set>

#include "tools/mkdata/missions/mission_command_rules.h"

namespace {

constexpr size_t kMaxLine = 255;
constexpr size_t kMaxWord = 63;
constexpr int kMaxTriggerNumber = 99;
constexpr size_t kMaxTriggers = 100;
// Applied twice: to the entries the script itself adds to the watch list, and in Graph to the
// triggers waiting at the same time.
constexpr size_t kMaxWatched = 40;
constexpr int kNoMission = 99;
constexpr int kLastMission = 9;
// Marks an unused parameter slot where a trigger number or building type could stand. It differs
// from kNoMission, which fills unused mission slots.
constexpr int kNone = 255;
constexpr uint8_t kHeadquarters = 24;

// One parsed command line. The parameters in p count from 0, while the messages about them count
// from 1.
struct COMMAND {
    int line;
    bool settings;  ///< in GLOBAL_MAP_SETTINGS, else in MAPCOMMANDS
    std::string keyword;
    std::vector<long> p;
};

// What Graph needs to know of one trigger. Trigger fills it from the command that makes it; later
// commands may add building types or mark it final.
struct TRIGGER_NODE {
    int line = 0;
    int kind = 0;
    int count_up = kNone;
    int target = 0;           ///< kind 0
    int subject = 0;          ///< building type, player, ...
    std::vector<int> activates;
    std::vector<int> enables;
    bool final = false;
};

std::string At(int line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

/// Splits "!KEYWORD p1, p2" into keyword and parameters; "" or the fault.
std::string ParseCommand(const std::string& line, COMMAND& command)
{
    size_t i = 1;
    while (i < line.size() && (std::isupper(static_cast<unsigned char>(line[i])) || line[i] == '_')) ++i;
    command.keyword = line.substr(1, i - 1);
    if (command.keyword.empty())
        return "no keyword after '!'";
    if (i == line.size())
        return "";
    if (line[i] != ' ')
        return "the keyword is not followed by a blank";
    ++i;
    // Each round reads one number with an optional minus sign, then needs either the end of the
    // line or a comma and one blank. "1, -2" gives 1 and -2; "1,2" fails at the separator, and "1,
    // " fails in the next round because no digit follows.
    for (;;) {
        size_t start = i;
        if (i < line.size() && line[i] == '-') ++i;
        const size_t digits = i;
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
        if (i == digits)
            return "a parameter is not a decimal number";
        command.p.push_back(std::stol(line.substr(start, i - start)));
        if (i == line.size())
            return "";
        if (line.compare(i, 2, ", ") != 0)
            return "parameters are not separated by \", \"";
        i += 2;
    }
}

bool TextOk(long id, const MISSION_SCRIPT_FACTS& facts)
{
    // -1 passes without a lookup. Any other id must be even and name an entry that is present:
    // with ten entries, 8 can pass, while 9 is odd and 10 is past the end.
    return id == -1 || (id >= 0 && id % 2 == 0 && size_t(id) < facts.texts.size() && facts.texts[size_t(id)]);
}

// Gathers the script's state command by command, then judges it as a whole. Feed Command the lines
// in script order, as several rules ask what was made before, and call Graph once after the last.
class CHECK {
public:
    explicit CHECK(const MISSION_SCRIPT_FACTS& facts) : facts_(facts) {}

    std::string Command(const COMMAND& c);
    std::string Graph() const;

private:
    std::string Trigger(const COMMAND& c, const MISSION_COMMAND_RULE& rule);

    // Held by reference, so the facts must outlive the check.
    const MISSION_SCRIPT_FACTS& facts_;
    std::map<int, TRIGGER_NODE> triggers_;
    std::vector<int> watched_;
    // The headquarters counts as available from the start, so a trigger on it needs no
    // ENABLE_HOUSE.
    std::set<int> enabled_{kHeadquarters};
    bool texts_loaded_ = false;
};

// The general tests come first: known keyword, right group, parameter count, ranges. The branches
// after them index c.p without testing its size, so the count test has to stay ahead of them.
std::string CHECK::Command(const COMMAND& c)
{
    const MISSION_COMMAND_RULE* rule = FindMissionCommandRule(c.keyword.c_str());
    if (rule == nullptr)
        return At(c.line, "\"" + c.keyword + "\" is no command a shipped script uses");
    if (rule->in_settings != c.settings)
        return At(c.line, c.keyword + " stands in the wrong group");
    if (c.p.size() != rule->parameters)
        return At(c.line, c.keyword + " takes " + std::to_string(rule->parameters) + " parameters");
    for (size_t i = 0; i < c.p.size(); ++i) {
        const PARAMETER_RANGE& range = rule->ranges[i];
        if (c.p[i] < range.lowest || c.p[i] > range.highest)
            return At(c.line, "parameter " + std::to_string(i + 1) + " of " + c.keyword + " is out of range");
    }
    const std::string& k = c.keyword;
    const long players = facts_.map_players;
    if (k == "LOAD_MISSION_TEXTS") {
        if (c.p[0] != facts_.mission)
            return At(c.line, "the mission texts are not the mission's own");
        texts_loaded_ = true;
    } else if (k == "GLOBAL_ADD_COMPUTER_PLAYER") {
        // Slot 0 is refused as well: on a map of three players only 1 and 2 pass.
        if (c.p[0] == 0 || c.p[0] >= players)
            return At(c.line, "a computer player in a slot the map has no headquarters for");
    } else if (k == "FM_MAX_PLAYER") {
        if (c.p[0] != players)
            return At(c.line, "the player count is not the map's");
    } else if (k == "SET_ACT_PLAYER") {
        if (c.p[0] >= players)
            return At(c.line, "a player the map has no headquarters for");
    } else if (k == "ENABLE_HOUSE") {
        enabled_.insert(int(c.p[0]));
    } else if (k == "DISABLE_HOUSE") {
        enabled_.erase(int(c.p[0]));
    } else if (k == "ENABLE_ALL_HOUSES") {
        for (int t = 0; t < 32; ++t) enabled_.insert(t);
    } else if (k == "MET_ADD_AS_ACT_EVENT") {
        if (!triggers_.count(int(c.p[0])))
            return At(c.line, "activates a trigger not made before");
        watched_.push_back(int(c.p[0]));
        // Counts entries, so a trigger added twice takes two places here; Graph counts distinct
        // ones.
        if (watched_.size() > kMaxWatched)
            return At(c.line, "more than 40 triggers watched");
    } else if (rule->makes_trigger || k == "MET_HOUSE_ENABLING" || k == "MET_SET_FINAL_EVENT") {
        return Trigger(c, *rule);
    }
    return "";
}

std::string CHECK::Trigger(const COMMAND& c, const MISSION_COMMAND_RULE& rule)
{
    const int number = int(c.p[0]);
    const std::string& k = c.keyword;
    // These two commands change an existing trigger and return inside this block; everything below
    // it makes a new one.
    if (!rule.makes_trigger) {
        auto found = triggers_.find(number);
        if (found == triggers_.end())
            return At(c.line, k + " names a trigger not made before");
        if (k == "MET_HOUSE_ENABLING") {
            for (size_t i = 1; i < 7; ++i) {
                if (c.p[i] == kNone)
                    continue;
                // A range is one unbroken span, so it cannot admit 255 and still refuse 32 to 254;
                // that gap is closed here.
                if (c.p[i] > 31)
                    return At(c.line, "a building type above 31");
                found->second.enables.push_back(int(c.p[i]));
            }
            return "";
        }
        if (found->second.kind != 0)
            return At(c.line, "the final trigger is not a collecting one");
        // Mission 3 must give 4, 99, 99. Mission 9 has no successor and must give 99 three times.
        const long next = facts_.mission < kLastMission ? facts_.mission + 1 : kNoMission;
        if (c.p[1] != next || c.p[2] != kNoMission || c.p[3] != kNoMission)
            return At(c.line, "the final trigger does not unlock the next mission alone");
        found->second.final = true;
        return "";
    }
    if (number > kMaxTriggerNumber)
        return At(c.line, "trigger numbers are below 100");
    if (triggers_.count(number))
        return At(c.line, "trigger " + std::to_string(number) + " is made twice");
    if (triggers_.size() == kMaxTriggers)
        return At(c.line, "more than 100 triggers");
    TRIGGER_NODE node;
    node.line = c.line;
    node.kind = rule.trigger_kind;
    if (rule.count_up_at >= 0)
        node.count_up = int(c.p[size_t(rule.count_up_at)]);
    // Text ids come in pairs, the second right after the first, and both must pass. A negative
    // position in the rule means the command has no such parameter.
    if (rule.text_at >= 0 && (!TextOk(c.p[size_t(rule.text_at)], facts_) || !TextOk(c.p[size_t(rule.text_at) + 1], facts_)))
        return At(c.line, "a text id is not an even index of a text of the mission");
    if (rule.subject_at >= 0)
        node.subject = int(c.p[size_t(rule.subject_at)]);
    // For a collecting trigger, parameter 2 is the count to reach and 3 to 6 are the triggers it
    // sets going. Their existence is tested in Graph, since they may be made further down the
    // script.
    if (node.kind == 0) {
        node.target = int(c.p[2]);
        for (size_t i = 3; i < 7; ++i)
            if (c.p[i] != kNone) node.activates.push_back(int(c.p[i]));
    }
    if (node.kind == 17 && (node.subject == 0 || node.subject >= facts_.map_players))
        return At(c.line, "contact with a player who is not on the map");
    triggers_[number] = node;
    return "";
}

// Plays the triggers as the world would, taking every condition as met
// once it can be: a building only once its type is available. The final
// trigger must fire.
std::string CHECK::Graph() const
{
    std::map<int, int> counters;
    // Play works on copies, so the state gathered from the script stays as it was.
    std::set<int> enabled = enabled_;
    std::vector<int> watched = watched_;
    std::set<int> fired;
    const TRIGGER_NODE* final = nullptr;
    for (const auto& [number, node] : triggers_) {
        if (node.count_up != kNone && !triggers_.count(node.count_up))
            return At(node.line, "counts up a trigger that is never made");
        for (int a : node.activates)
            if (!triggers_.count(a)) return At(node.line, "activates a trigger that is never made");
        if (node.final) final = &node;
    }
    // Without a mission number only the references between triggers are tested; texts and a final
    // trigger are not asked for.
    if (facts_.mission < 0)
        return "";
    if (!texts_loaded_)
        return "the script loads no mission texts";
    if (final == nullptr)
        return "the script has no final trigger";
    // Passes repeat until one fires nothing, because a trigger late in the list can enable a
    // building or raise a counter that an earlier one waits for. Each trigger fires at most once,
    // so this ends.
    for (bool changed = true; changed;) {
        changed = false;
        // Walks by index because firing appends to the list, which would invalidate iterators.
        // Triggers appended now are still reached in this pass.
        for (size_t i = 0; i < watched.size(); ++i) {
            const int number = watched[i];
            if (fired.count(number))
                continue;
            const TRIGGER_NODE& node = triggers_.at(number);
            // Kind 0 waits for its counter, kind 4 for its building type; other kinds hold as soon
            // as they are watched. A target of 3 that only two triggers count up is never met, as
            // each adds one.
            const bool holds = node.kind == 0 ? counters[number] >= node.target
                                              : node.kind != 4 || enabled.count(node.subject) != 0;
            if (!holds)
                continue;
            fired.insert(number);
            changed = true;
            for (int type : node.enables) enabled.insert(type);
            // Counts even while the collecting trigger is not yet watched, so nothing is lost by
            // firing early.
            if (node.count_up != kNone) ++counters[node.count_up];
            for (int a : node.activates) watched.push_back(a);
            if (node.final)
                return "";
        }
        // The list keeps fired triggers and repeats, so only distinct unfired ones are counted: 45
        // watched with 5 fired make 40, which is still allowed.
        std::set<int> distinct(watched.begin(), watched.end());
        size_t at_once = 0;
        for (int n : distinct) at_once += fired.count(n) == 0;
        if (at_once > kMaxWatched)
            return "more than 40 triggers watched at once";
    }
    return At(final->line, "the final trigger is never reached");
}

}  // namespace

// Returns the first broken rule as text, or an empty string when all hold. Line faults are found
// top to bottom, and the trigger graph is judged only after every line has passed.
std::string MissionScriptRuleBroken(const std::string& script, const MISSION_SCRIPT_FACTS& facts)
{
    // The loop below relies on this: with CR LF at the very end, each search for a line end
    // succeeds.
    if (script.size() < 2 || script.compare(script.size() - 2, 2, "\r\n") != 0)
        return "the last line does not end with CR LF";
    CHECK check(facts);
    int group = 0;  // 0 before the groups, 1 settings, 2 commands
    int line_number = 0;
    for (size_t start = 0; start < script.size();) {
        const size_t end = script.find("\r\n", start);
        const std::string line = script.substr(start, end - start);
        start = end + 2;
        ++line_number;
        // A lone CR or LF would otherwise pass as part of the line. This and the length tests run
        // before comments are skipped, so they bind comments too.
        if (line.find_first_of("\r\n") != std::string::npos)
            return At(line_number, "a line ends without CR LF");
        if (line.size() > kMaxLine)
            return At(line_number, "longer than 255 characters");
        size_t word = 0;
        for (const char ch : line) {
            // Length of the current run of letters, digits and underscores; any other character
            // sets it back to 0.
            word = std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' ? word + 1 : 0;
            if (word > kMaxWord)
                return At(line_number, "a word longer than 63 characters");
        }
        if (line.empty())
            return At(line_number, "an empty line");
        if (line[0] == '#')
            continue;
        if (line[0] == '[') {
            const char* expected = group == 0 ? "[GLOBAL_MAP_SETTINGS]" : group == 1 ? "[MAPCOMMANDS]" : "";
            if (line != expected)
                return At(line_number, "the groups are [GLOBAL_MAP_SETTINGS] and then [MAPCOMMANDS]");
            ++group;
            continue;
        }
        if (line[0] != '!' || group == 0)
            return At(line_number, "only comments, group headers and commands in a group");
        COMMAND command{line_number, group == 1, "", {}};
        const std::string fault = ParseCommand(line, command);
        if (!fault.empty())
            return At(line_number, fault);
        // A free game may still hold comments, and it needs both group headers like any other
        // script.
        if (facts.mission < 0)
            return At(line_number, "a free-game script holds no command");
        const std::string broken = check.Command(command);
        if (!broken.empty())
            return broken;
    }
    if (group != 2)
        return "a group is missing";
    return check.Graph();
}
