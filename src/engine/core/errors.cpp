/*
 * Carries exceptions of any type as values and turns type information into readable class names.
 * `Message` gets its text by throwing the held exception again, while `IsCancellation` and
 * `TypeName` read the type through the C++ ABI without a throw. The names come from one cache
 * shared by all threads.
 */
#include "engine/core/errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace Engine {

Error::Error(const std::string& message) : _exception(std::make_exception_ptr(std::runtime_error(message))) {}

Error Error::Cancellation() {
    return std::make_exception_ptr(Cancelled{});
}

bool Error::IsCancellation() const {
    // Compares the exact type, so an exception derived from `Cancelled` would not count.
    return _exception && *_exception.__cxa_exception_type() == typeid(Cancelled);
}

std::string Error::Message() const {
    try {
        // An empty error makes `Throw` raise "Unknown error", which then becomes the message. An
        // exception outside std::exception, such as `Cancelled`, gives its type name instead.
        Throw();
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return TypeName();
    }
}

std::string Error::TypeName() const {
    return _exception ? SimpleTypeName(*_exception.__cxa_exception_type()) : "";
}

void Error::Throw() const {
    if (!_exception) throw std::runtime_error("Unknown error");
    std::rethrow_exception(_exception);
}

namespace {

struct TypeNames {
    std::string Full;
    std::string Simple;
};

TypeNames Demangled(const std::type_info& type) {
    // The buffer is allocated with malloc, so it is released with free. It is null when demangling
    // fails; the raw name then serves, and free accepts null.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    // The star has to go first: "Code::View const*" ends in " const" only once it is removed.
    if (name.ends_with('*')) name.pop_back();
    if (name.ends_with(" const")) name.resize(name.rfind(' '));
    // Searches back from the first "<", so that a scope inside template arguments is passed over:
    // "Engine::List<Code::View>" gives "List<Code::View>". Without a "<" the search covers the
    // whole name.
    const size_t scope = name.rfind("::", name.find('<'));
    std::string simple = scope == std::string::npos ? name : name.substr(scope + 2);
    return {std::move(name), std::move(simple)};
}

/// Screens name thousands of nodes after their classes as they are built: each type is demangled once.
const TypeNames& NamesOf(const std::type_info& type) {
    static std::mutex mutex;
    static std::unordered_map<std::type_index, TypeNames> known;
    // Covers both the lookup and the insertion. The returned reference stays valid after the lock
    // is released, because the map does not move its elements when it grows and none are erased.
    const std::scoped_lock lock(mutex);
    auto found = known.find(type);
    if (found == known.end()) found = known.emplace(type, Demangled(type)).first;
    return found->second;
}

}  // namespace

std::string FullTypeName(const std::type_info& type) {
    return NamesOf(type).Full;
}

std::string SimpleTypeName(const std::type_info& type) {
    return NamesOf(type).Simple;
}

void ThrowNullReference(const std::type_info& type) {
    throw NullReferenceError("Used a null or destroyed " + FullTypeName(type));
}

void ThrowIndexOutOfRange(long long index, int count) {
    throw std::out_of_range("Index " + std::to_string(index) + " is outside a collection of " + std::to_string(count));
}

void ThrowMissingKey() {
    throw std::out_of_range("The key is not in the dictionary");
}

}  // namespace Engine
