#pragma once

// The saved values of one story variable, one per shadow level that changed it (innermost last).
// Shared by the value classes, which differ only in the stored type.

#include "CoreMinimal.h"

// What an assignment leaves the variable to do.
enum class EArticyAssignment : uint8
{
	// Stored outside a shadow state: report the change.
	Report,
	// Stored while shadowing; the old value was saved earlier in this level.
	Shadowed,
	// Stored while shadowing; the old value was saved now: the level must learn of the variable.
	ShadowedFirst,
};

template<typename ValueType>
class TArticyShadowedValues
{
public:
	// Stores NewValue in Value; at a shadow level above 0 the old value is saved first, once per level.
	EArticyAssignment Assign(ValueType& Value, const ValueType& NewValue, int32 Level)
	{
		if (Level <= 0)
		{
			Value = NewValue;
			return EArticyAssignment::Report;
		}
		const bool bFirst = Saved.IsEmpty() || Saved.Last().Level != Level;
		if (bFirst)
		{
			Saved.Add({Level, Value});
		}
		Value = NewValue;
		return bFirst ? EArticyAssignment::ShadowedFirst : EArticyAssignment::Shadowed;
	}

	// The innermost saved value, moved into OutValue and forgotten; false when none is saved.
	bool Restore(ValueType& OutValue)
	{
		if (Saved.IsEmpty())
		{
			return false;
		}
		OutValue = MoveTemp(Saved.Last().Value);
		Saved.Pop();
		return true;
	}

private:
	struct FEntry
	{
		int32 Level = 0;
		ValueType Value;
	};
	TArray<FEntry> Saved;
};

