#pragma once

// UArticyGlobalVariables: the story's whole state, its variable sets (one per namespace). The
// game's class declares one object property per namespace, named like it, and each set class one
// property per variable: by-name operations find the set and the variable through those
// properties. Shadow states let a caller try assignments and take them back: PushState begins
// one (nested), PopState ends the innermost and puts back, without notifications, every value
// assigned in it.

#include "CoreMinimal.h"
#include "GlobalVariables/ArticyBaseVariableSet.h"
#include "GlobalVariables/ArticyGvName.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "ArticyGlobalVariables.generated.h"

class UArticyAlternativeGlobalVariables;
class UArticyBool;
class UArticyInt;
class UArticyString;

UCLASS(BlueprintType)
class UArticyGlobalVariables : public UObject
{
	GENERATED_BODY()

public:
	// The running global variables of WorldContext's world, made on the first request (an object
	// of the game's global-variables class, kept by the world's story subsystem); null without a world.
	static UArticyGlobalVariables* GetDefault(const UObject* WorldContext);
	// Discards the world's running global variables; the next GetDefault makes fresh ones.
	static void UnloadGlobalVariables(const UObject* WorldContext);
	// The world's runtime copy made from an alternative-globals asset (made once per asset).
	static UArticyGlobalVariables* GetRuntimeClone(const UObject* WorldContext, UArticyAlternativeGlobalVariables* Asset);

	const TArray<TObjectPtr<UArticyBaseVariableSet>>& GetVariableSets() const { return VariableSets; }

	// By-name reads: bSucceeded is false, and the kind's zero value returned, when the name
	// addresses no variable of that kind.
	bool GetBoolVariable(FArticyGvName GvName, bool& bSucceeded) const;
	int32 GetIntVariable(FArticyGvName GvName, bool& bSucceeded) const;
	FString GetStringVariable(FArticyGvName GvName, bool& bSucceeded) const;
	// By-name assignments through the variable's own assignment; nothing happens for a name that
	// addresses no variable of that kind.
	void SetBoolVariable(FArticyGvName GvName, bool Value);
	void SetIntVariable(FArticyGvName GvName, int32 Value);
	void SetStringVariable(FArticyGvName GvName, const FString& Value);

	// The set held by the namespace property of that name; null when there is none.
	UArticyBaseVariableSet* GetNamespace(FName Namespace) const;
	// The variable of that full name if it is of class T (UArticyBool, UArticyInt, UArticyString).
	template<class T>
	T* FindVariable(const FArticyGvName& GvName) const
	{
		return Cast<T>(FindVariableObject(GvName));
	}
	UArticyVariable* FindVariableObject(const FArticyGvName& GvName) const;

	void PushState();
	// Warns and does nothing without a PushState.
	void PopState();
	// Nesting depth of shadow states; 0 outside.
	int32 GetShadowLevel() const { return ShadowLevels.Num(); }
	bool IsInShadowState() const { return ShadowLevels.Num() > 0; }
	// Called by a variable that saved its value for Level.
	void RecordShadowedVariable(UArticyVariable* Variable, int32 Level);

	void PostInitProperties() override;

	// Writes an alternative asset's values over this object's (names it lacks are skipped).
	void ApplyAlternativeValues(const UArticyAlternativeGlobalVariables& Asset);

	// Every set of the vocabulary in declaration order; the game's constructor fills it.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TArray<TObjectPtr<UArticyBaseVariableSet>> VariableSets;

private:
	// Bindings of Delegate that name an object of the class default object move to this object's
	// counterpart of it.
	void RebindFromDefaultObject(FMulticastScriptDelegate& Delegate) const;
	UObject* FindCounterpart(UObject* TemplateObject, const UArticyGlobalVariables* Template) const;

	// Per shadow level (outermost first), the variables that saved a value in it.
	TArray<TArray<TWeakObjectPtr<UArticyVariable>>> ShadowLevels;
};
