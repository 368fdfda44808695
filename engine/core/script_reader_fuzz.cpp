// Feeds arbitrary text to the script reader and walks it the way the
// settings file and the mission scripts do, with errors thrown instead of
// ending the process, so that every reading step meets hostile input; the
// script's text must go back to the heap with the script.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/keyword_list.h"
#include "engine/core/script.h"
#include "engine/core/script_error.h"
#include "test_support/heap_balance.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void CheckLineState(const SCRIPT& script)
{
    Check(std::strlen(script.Line()) < SCRIPT::line_capacity);
    Check(script.LineNumber() >= 2);
}

// Takes every item of the current line as the mission interpreter and the
// settings reader would.
void WalkItems(SCRIPT& script, const KEYWORDLIST& keywords)
{
    try {
        keywords.FindId(script.GetCommand());
        CheckLineState(script);
        for (int step = 0; step < 300; ++step) {
            const SCRIPT_ITEM_KIND item = script.NextItemKind();
            CheckLineState(script);
            if (item == item_end)
                break;
            if (item == item_string)
                Check(std::strlen(script.GetString()) < SCRIPT::line_capacity);
            else if (item == item_number)
                script.GetParameter();
            CheckLineState(script);
        }
    } catch (const SCRIPT_ERROR& error) {
        Check(error.LineNumber() == script.LineNumber());
    }
}

void WalkLines(SCRIPT& script, const KEYWORDLIST& keywords, std::vector<std::string>& groups,
               std::vector<std::string>& sets)
{
    for (;;) {
        try {
            if (script.ReadLine() == nullptr)
                return;
            CheckLineState(script);
            const SCRIPT_LINE_KIND kind = script.LineKind();
            Check(kind >= line_empty && kind <= line_marked);
            if (kind == line_group && groups.size() < 4)
                groups.emplace_back(script.GetSet());
            if (kind == line_word && sets.size() < 4)
                sets.emplace_back(script.GetSet());
            if (kind == line_word || kind == line_marked || kind == line_number || kind == line_string)
                WalkItems(script, keywords);
        } catch (const SCRIPT_ERROR& error) {
            Check(error.LineNumber() == script.LineNumber());
        }
    }
}

void Walk(const uint8_t* data, size_t size)
{
    KEYWORDLIST keywords;
    keywords.Add("SOURCE_PATH", 1);
    keywords.Add("SET_HOUSE", 3);
    SCRIPT script;
    script.ThrowErrors(true);
    script.OpenText(data, size);

    std::vector<std::string> groups, sets;
    WalkLines(script, keywords, groups, sets);
    for (const std::string& group : groups) {
        try {
            Check(script.FindGroup(group.c_str()));
            for (const std::string& set : sets) {
                if (script.FindSet(set.c_str()))
                    Check(set == script.GetSet());
            }
            script.NextLineOfKind(line_marked);
            script.NextGroup();
        } catch (const SCRIPT_ERROR& error) {
            Check(error.LineNumber() == script.LineNumber());
        }
    }
    try {
        script.RewindToFirstGroup();
        script.FindGroup("SYSTEM");
    } catch (const SCRIPT_ERROR&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RunHeapBalanced([&] { Walk(data, size); });
    return 0;
}
