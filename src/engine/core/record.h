#pragma once

/// Lists the fields of a record, once, in the order in which they are written as JSON:
///
///     struct Wallet {
///         int Coins = 0;
///         List<std::string> Bundles;
///         RECORD(Coins, Bundles);
///     };
///
/// It costs nothing to compile until a file includes serialize.h and reads or writes the record.
#define RECORD(...)                                     \
    template <class Visitor>                            \
    void VisitFields(Visitor& visit) {                  \
        visit(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }                                                   \
    static_assert(true)

/// The same for a record that extends another; its own fields come first.
#define DERIVED_RECORD(Base, ...)                       \
    template <class Visitor>                            \
    void VisitFields(Visitor& visit) {                  \
        visit(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
        Base::VisitFields(visit);                       \
    }                                                   \
    static_assert(true)

#define ENGINE_JOIN_(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_(a, b)

/// Evaluates an expression before main(): what every one-line registration is made of.
#define RUN_AT_STARTUP(...) [[maybe_unused]] static const bool ENGINE_JOIN(Startup, __COUNTER__) = ((__VA_ARGS__), true)
