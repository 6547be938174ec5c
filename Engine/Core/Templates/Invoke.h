#pragma once

// Invoke: calls any callable, member function pointer or member data pointer with the given arguments.

#include "CoreTypes.h"

#include <functional>
#include <type_traits>

template<typename FuncType, typename... ArgTypes>
constexpr decltype(auto) Invoke(FuncType&& Func, ArgTypes&&... Args)
{
	return std::invoke(static_cast<FuncType&&>(Func), static_cast<ArgTypes&&>(Args)...);
}

template<typename FuncType, typename... ArgTypes>
using TInvokeResult_T = std::invoke_result_t<FuncType, ArgTypes...>;
