// The generic option interface of the user settings: six tables from EGameOption to the member
// behind each option, the generic getters, and the session-start values.

#include "Core/MyGameUserSettings.h"

void UMyGameUserSettings::BuildGameOptionTables()
{
}

bool UMyGameUserSettings::GetBoolGameOptionValue(EGameOption GameOption) const
{
	// Find returns a pointer to the table's entry, null for an option not in the table, and the
	// entry is itself a pointer to a member function. Hence the two steps in this->**Getter: one
	// star reads the entry, then ->* calls it on this object.
	const FBoolOptionGetter* Getter = BoolOptionGetters.Find(GameOption);
	return Getter ? (this->**Getter)() : false;
}

int32 UMyGameUserSettings::GetIntGameOptionValue(EGameOption GameOption) const
{
	const FIntOptionGetter* Getter = IntOptionGetters.Find(GameOption);
	return Getter ? (this->**Getter)() : 0;
}

float UMyGameUserSettings::GetFloatGameOptionValue(EGameOption GameOption) const
{
	const FFloatOptionGetter* Getter = FloatOptionGetters.Find(GameOption);
	return Getter ? (this->**Getter)() : 0.0f;
}

bool UMyGameUserSettings::GetInitialGameSessionValueForBoolGameOption(EGameOption GameOption) const
{
	const bool* Value = InitialGameSessionBoolValues.Find(GameOption);
	return Value ? *Value : false;
}

int32 UMyGameUserSettings::GetInitialGameSessionValueForIntGameOption(EGameOption GameOption) const
{
	// A recorded 0 and an option never recorded give the same answer, so a caller cannot tell them
	// apart.
	const int32* Value = InitialGameSessionIntValues.Find(GameOption);
	return Value ? *Value : 0;
}

float UMyGameUserSettings::GetInitialGameSessionValueForFloatGameOption(EGameOption GameOption) const
{
	const float* Value = InitialGameSessionFloatValues.Find(GameOption);
	return Value ? *Value : 0.0f;
}
