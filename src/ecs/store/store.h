#pragma once

// What the declaration of every context needs.

#include <string>

#include "engine/entities/context.h"
#include "engine/entities/system.h"
#include "foundation/injection/service.h"

#define STORE_JOIN_NOW(a, b) a##b
#define STORE_JOIN(a, b) STORE_JOIN_NOW(a, b)
#define STORE_TEXT_NOW(name) #name
#define STORE_TEXT(name) STORE_TEXT_NOW(name)

// The classes of the context that is being declared or defined.
#define STORE_CONTEXT STORE_JOIN(CONTEXT, Context)
#define STORE_ENTITY STORE_JOIN(CONTEXT, Entity)
#define STORE_MATCHER STORE_JOIN(CONTEXT, Matcher)
#define STORE_LOOKUP STORE_JOIN(CONTEXT, ComponentsLookup)

// Applies `first` to the first of up to seven (Type, Field) pairs, and `next` to each of the others.
#define STORE_EACH(first, next, field, ...) first field __VA_OPT__(STORE_EACH_2(next, __VA_ARGS__))
#define STORE_EACH_2(next, field, ...) next field __VA_OPT__(STORE_EACH_3(next, __VA_ARGS__))
#define STORE_EACH_3(next, field, ...) next field __VA_OPT__(STORE_EACH_4(next, __VA_ARGS__))
#define STORE_EACH_4(next, field, ...) next field __VA_OPT__(STORE_EACH_5(next, __VA_ARGS__))
#define STORE_EACH_5(next, field, ...) next field __VA_OPT__(STORE_EACH_6(next, __VA_ARGS__))
#define STORE_EACH_6(next, field, ...) next field __VA_OPT__(STORE_EACH_7(next, __VA_ARGS__))
#define STORE_EACH_7(next, field) next field

#define STORE_FIELD(Type, Field) Type Field{};
#define STORE_PARAMETER(Type, Field) Type new##Field
#define STORE_NEXT_PARAMETER(Type, Field) , Type new##Field
#define STORE_ARGUMENT(Type, Field) std::move(new##Field)
#define STORE_NEXT_ARGUMENT(Type, Field) , std::move(new##Field)

#define STORE_FIELDS(...) STORE_EACH(STORE_FIELD, STORE_FIELD, __VA_ARGS__)
#define STORE_PARAMETERS(...) STORE_EACH(STORE_PARAMETER, STORE_NEXT_PARAMETER, __VA_ARGS__)
#define STORE_ARGUMENTS(...) STORE_EACH(STORE_ARGUMENT, STORE_NEXT_ARGUMENT, __VA_ARGS__)
