#pragma once

#include <string>
#include <variant>

/// The program that has loaded the game, as the game sees it: the static methods of its `AppActivity`.
class Host {
public:
    /// A method takes nothing, an integer, a boolean or a text, and returns nothing.
    using Argument = std::variant<std::monostate, int, bool, std::string>;

    virtual ~Host() = default;

    /// Looks the method up by its name and its kind of argument, and calls it. False when there is no such method;
    /// a host that fails to reach its methods at all says why itself.
    virtual bool callStatic(const std::string& method, const Argument& argument) = 0;

    /// The method's signature as Java writes it, such as "(I)V".
    static const char* signatureFor(const Argument& argument);
    /// "METHOD ARGUMENT", for logs.
    static std::string describeCall(const std::string& method, const Argument& argument);
};
