/*
 * Implements assignment and restoring for the three value classes: each Set reads the store's
 * shadow level, lets the saved-value stack store the value, and passes the outcome to
 * FinishAssignment.
 */
#include "GlobalVariables/ArticyVariable.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"
#include "GlobalVariables/ArticyInt.h"
#include "GlobalVariables/ArticyString.h"

int32 UArticyVariable::GetShadowLevel() const
{
	return Store ? Store->GetShadowLevel() : 0;
}

void UArticyVariable::FinishAssignment(EArticyAssignment Assignment, int32 Level)
{
	if (Assignment == EArticyAssignment::Report)
	{
		OnVariableChanged.Broadcast(this);
	}
	else if (Assignment == EArticyAssignment::ShadowedFirst && Store)
	{
		// Needed only on the first save, since one PopState restores one saved value per listed
		// variable.
		Store->RecordShadowedVariable(this, Level);
	}
}

void UArticyBool::Set(bool bNewValue)
{
	const int32 Level = GetShadowLevel();
	FinishAssignment(Shadowed.Assign(Value, uint8(bNewValue ? 1 : 0), Level), Level);
}

void UArticyBool::RestoreShadowedValue()
{
	// Writes the value directly instead of through Set, so nothing is saved or broadcast.
	Shadowed.Restore(Value);
}

void UArticyInt::Set(int32 NewValue)
{
	const int32 Level = GetShadowLevel();
	FinishAssignment(Shadowed.Assign(Value, NewValue, Level), Level);
}

void UArticyInt::RestoreShadowedValue()
{
	Shadowed.Restore(Value);
}

void UArticyString::Set(const FString& NewValue)
{
	const int32 Level = GetShadowLevel();
	FinishAssignment(Shadowed.Assign(Value, NewValue, Level), Level);
}

void UArticyString::RestoreShadowedValue()
{
	Shadowed.Restore(Value);
}
