/*
 * Declares a set of boolean story variables as reflected object pointers, which the constructor
 * fills and Init then registers with the store it is given.
 */
#pragma once

// UCorvaneDLC_L03Variables: the story variables of the namespace DLC_L03, one property per
// variable, named like it.

#include "CoreMinimal.h"
#include "GlobalVariables/ArticyBaseVariableSet.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "CorvaneDLC_L03Variables.generated.h"

// Forward declarations are enough here because the header only holds or passes pointers to these
// classes. The .cpp includes their full definitions, which it needs to create the objects.
class UArticyBool;
class UArticyGlobalVariables;

UCLASS(BlueprintType)
class UCorvaneDLC_L03Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UCorvaneDLC_L03Variables();

	// Names and registers every variable with its starting value; called once, by the global
	// variables that own this set.
	void Init(UArticyGlobalVariables* Store);

	// UPROPERTY makes the pointer visible to the garbage collector, which keeps the variable
	// object alive as long as the set. BlueprintReadOnly stops Blueprints from replacing the
	// pointer; it does not make the object behind it constant.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> DisarmingDevice;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> Toy;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> HePunchedMe;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> HeThreatenedMe;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> HeHasDrugs;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> CorvaneHasTheComic;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> RecommendedLegalAdvice;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> IWillHelp;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> K3CorvaneLeavesFavela;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> MotherBarInfo;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> HusbandGotATicket;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> WeMetHusband;

	// Paired by name with the B flag at the end of the class, but stored and registered
	// separately.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> InvestigationStatusUnexpectedFavorA;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> ProphecyQuestionApartment;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> ProphecyQuestionWork;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> ProphecyQuestionHusband;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> InvestigationStatusUnexpectedFavorB;
};
