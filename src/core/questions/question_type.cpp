/*
 * Looks up subjects in one fixed table, by type for the display name and by object name for the
 * examiner's type.
 */
#include "core/questions/question_type.h"

#include <string_view>

namespace {

struct Subject {
    QuestionType type;
    std::string_view name;
    std::string_view examiner;
};

constexpr Subject subjects[] = {
    {Umum, "Umum", "q_umum"},    {IPA, "IPA", "q_ipa"},
    {IPS, "IPS", "q_ips"},       {MitosFakta, "Mitos - Fakta", "q_mf"},
    {Asbun, "Asbun", "q_ktr"},   {OlahRaga, "Olah Raga", "q_o"},
    {Hiburan, "Hiburan", "q_h"}, {Campuran, "Campuran", ""},
};

}  // namespace

std::string subjectName(int questionType) {
    for (const Subject& subject : subjects) {
        if (subject.type == questionType) return std::string(subject.name);
    }
    return "";
}

std::optional<QuestionType> examinerSubject(const std::string& objectName) {
    for (const Subject& subject : subjects) {
        // `Campuran` has an empty examiner name, so without the check for an empty `objectName` an
        // unnamed map object would count as its examiner.
        if (!objectName.empty() && subject.examiner == objectName) return subject.type;
    }
    return std::nullopt;
}
