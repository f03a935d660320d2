/*
 * Derives what a call needs from the kind of argument it holds: the signature for the lookup and a
 * line for logs.
 */
#include "core/host/host.h"

#include <array>

const char* Host::signatureFor(const Argument& argument) {
    // The order must follow the alternatives of `Argument`: an int has index 1 and gives "(I)V".
    // The literals outlive the temporary array.
    return std::array{"()V", "(I)V", "(Z)V", "(Ljava/lang/String;)V"}[argument.index()];
}

std::string Host::describeCall(const std::string& method, const Argument& argument) {
    if (const auto* number = std::get_if<int>(&argument)) return method + " " + std::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&argument)) return method + (*flag ? " true" : " false");
    if (const auto* text = std::get_if<std::string>(&argument)) return method + " " + *text;
    return method;
}
