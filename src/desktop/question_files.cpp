#include "desktop/question_files.h"

#include <string>

#include "core/host/bridge.h"
#include "core/questions/database.h"
#include "core/questions/question_type.h"
#include "engine/platform/errors.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "framework/util.h"

namespace {

/// Hands one file over, and returns its text with a final line feed; empty when the file is missing.
std::string deliver(void (*addTable)(int, std::string), QuestionType type, const std::string& name) {
    try {
        std::string text = engine::files().read("questions/" + name + ".csv");
        if (const std::string mark = "\xEF\xBB\xBF"; text.starts_with(mark)) text.erase(0, mark.size());
        std::erase(text, '\r');
        addTable(type, text);
        return text + '\n';
    } catch (const engine::AssetError& error) {
        error.report();
        return "";
    }
}

/// One subject's share of the mixed tables. A table that does not read would take them all down with it, so it
/// stays out of them and costs only its own subject.
std::string mixedShareOf(QuestionType type, const std::string& name) {
    std::string text = deliver(bridge::addCSV, type, name);
    try {
        Database(text).create();
    } catch (const Util::NotANumber&) {
        engine::log::warning("questions", name + ".csv is left out of the mixed questions");
        return "";
    }
    return text;
}

}  // namespace

void deliverQuestionFiles() {
    std::string subjects = mixedShareOf(Umum, "umum");
    subjects += mixedShareOf(IPA, "ipa");
    subjects += mixedShareOf(IPS, "ips");
    subjects += mixedShareOf(OlahRaga, "olah_raga");
    subjects += mixedShareOf(Hiburan, "hiburan");
    bridge::addCSV(Campuran, subjects);
    bridge::addCSV(TurnamentPool, subjects);

    deliver(bridge::addCSV2, MitosFakta, "mitos_fakta");
    deliver(bridge::addCSV3, Asbun, "asbun");
    deliver(bridge::addCSV4, Riddles, "humor");
    deliver(bridge::addCSV, TurnamentPlayerPool, "turnamen");
}
