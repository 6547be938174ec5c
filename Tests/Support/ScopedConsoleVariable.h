// A scoped change to process-wide state for tests, put back when the scope ends, so one test
// never leaves a console variable changed for the next.
#pragma once

#include "CoreMinimal.h"
#include "HAL/IConsoleManager.h"

// A console variable's value for the length of a scope; its value and who set it come back.
class FScopedConsoleVariable
{
public:
	// Remembers the variable as it is, for code under test that changes it.
	explicit FScopedConsoleVariable(const TCHAR* Name)
		: Variable(IConsoleManager::Get().FindConsoleVariable(Name))
	{
		if (Variable)
		{
			PreviousValue = Variable->GetString();
			PreviousSetBy = EConsoleVariableFlags(uint32(Variable->GetFlags()) & uint32(ECVF_SetByMask));
		}
	}
	FScopedConsoleVariable(const TCHAR* Name, const TCHAR* Value)
		: FScopedConsoleVariable(Name)
	{
		if (Variable)
		{
			Variable->Set(Value, ECVF_SetByConsole);
		}
	}
	~FScopedConsoleVariable()
	{
		if (Variable)
		{
			// Set by the highest priority first so the old value is not refused, then give the
			// variable back the priority it had.
			Variable->Set(*PreviousValue, ECVF_SetByConsole);
			Variable->SetFlags(EConsoleVariableFlags((uint32(Variable->GetFlags()) & ~uint32(ECVF_SetByMask)) | uint32(PreviousSetBy)));
		}
	}
	FScopedConsoleVariable(const FScopedConsoleVariable&) = delete;
	FScopedConsoleVariable& operator=(const FScopedConsoleVariable&) = delete;

	IConsoleVariable* Get() const { return Variable; }

private:
	IConsoleVariable* Variable = nullptr;
	FString PreviousValue;
	EConsoleVariableFlags PreviousSetBy = ECVF_SetByConstructor;
};
