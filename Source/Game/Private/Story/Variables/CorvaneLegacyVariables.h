#pragma once

// UCorvaneLegacyVariables: the story variables of the namespace Legacy, one property per variable,
// named like it.

#include "CoreMinimal.h"
#include "GlobalVariables/ArticyBaseVariableSet.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "CorvaneLegacyVariables.generated.h"

class UArticyBool;
class UArticyGlobalVariables;
class UArticyInt;

UCLASS(BlueprintType)
class UCorvaneLegacyVariables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UCorvaneLegacyVariables();

	// Names and registers every variable with its starting value; called once, by the global
	// variables that own this set.
	void Init(UArticyGlobalVariables* Store);

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> Armory_Explosion;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyInt> Ruthven_Is_Loud;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> Gideon_Talked;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> NotePickedUp;
};
