#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Engine {

/// A null reference or a dead handle was used.
struct NullReferenceError : std::logic_error {
    using std::logic_error::logic_error;
};

/// Ends a chain whose owner is gone. It is no failure: handlers of std::exception and the log never see it.
struct Cancelled {};

/// A caught exception of any type, as a promise carries it.
class Error {
public:
    Error() = default;
    Error(std::exception_ptr exception) : _exception(std::move(exception)) {}
    Error(const std::string& message);
    Error(const char* message) : Error(std::string(message)) {}

    /// The exception being handled; only for use inside a catch block.
    static Error Current() { return std::current_exception(); }
    static Error Cancellation();

    explicit operator bool() const { return static_cast<bool>(_exception); }
    bool IsCancellation() const;
    std::string Message() const;
    std::string TypeName() const;
    [[noreturn]] void Throw() const;

private:
    std::exception_ptr _exception;
};

/// "Code::GalleryView". The type of a pointer gives the name of what it points to.
std::string FullTypeName(const std::type_info& type);
/// "GalleryView".
std::string SimpleTypeName(const std::type_info& type);

/// The name of a class without its namespace; the class need not be complete.
template <class T>
std::string NameOf() {
    return SimpleTypeName(typeid(T*));
}

[[noreturn]] void ThrowNullReference(const std::type_info& type);
[[noreturn]] void ThrowIndexOutOfRange(long long index, int count);
[[noreturn]] void ThrowMissingKey();

}  // namespace Engine
