#include "desktop/question_files.h"

#include <string>

#include "core/host/bridge.h"
#include "core/questions/question_type.h"
#include "engine/platform/errors.h"
#include "engine/platform/files.h"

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

}  // namespace

void deliverQuestionFiles() {
    std::string subjects = deliver(bridge::addCSV, Umum, "umum");
    subjects += deliver(bridge::addCSV, IPA, "ipa");
    subjects += deliver(bridge::addCSV, IPS, "ips");
    subjects += deliver(bridge::addCSV, OlahRaga, "olah_raga");
    subjects += deliver(bridge::addCSV, Hiburan, "hiburan");
    bridge::addCSV(Campuran, subjects);
    bridge::addCSV(TurnamentPool, subjects);

    deliver(bridge::addCSV2, MitosFakta, "mitos_fakta");
    deliver(bridge::addCSV3, Asbun, "asbun");
    deliver(bridge::addCSV4, Riddles, "humor");
    deliver(bridge::addCSV, TurnamentPlayerPool, "turnamen");
}
