#pragma once

// A binding that can be run with one signature's parameters.

#include "Delegates/IDelegateInstance.h"

template<typename FuncType>
class IBaseDelegateInstance;

template<typename RetType, typename... ParamTypes>
class IBaseDelegateInstance<RetType(ParamTypes...)> : public IDelegateInstance
{
public:
	// Runs the binding; its object must still be alive.
	virtual RetType Execute(ParamTypes... Params) const = 0;

	// Runs the binding if its object is alive; false when it did not run. A return value is dropped.
	virtual bool ExecuteIfSafe(ParamTypes... Params) const = 0;

	// An independent copy with the same handle, so copied delegates can be removed by it.
	virtual IBaseDelegateInstance* Clone() const = 0;
};
