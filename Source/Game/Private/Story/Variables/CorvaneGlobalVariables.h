/*
 * Declares the typed way into the story state for C++ and Blueprints. A caller gets the object
 * from GetDefault, follows a property to a set and a property of that set to a variable, as in
 * DLC_L07, then BodyTake. The sets are subobjects made by the constructor, so the pointers are
 * filled in before any caller can hold the object.
 */
#pragma once

// UCorvaneGlobalVariables: the whole story state, one variable set per namespace of the story
// project, each held by a property named like its namespace (the story runtime finds sets and
// variables by these names). The constructor builds every set and variable and gives each its
// starting value, so an object is complete as soon as it exists.

#include "CoreMinimal.h"
#include "GlobalVariables/ArticyGlobalVariables.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "CorvaneGlobalVariables.generated.h"

// Forward declarations are enough because the class holds only pointers to the sets. Code that
// follows one of these pointers to a variable must include the header of that set itself; in
// return, a change to one set does not recompile everything that includes this header.
class UCorvaneTestsVariables;
class UCorvaneLegacyVariables;
class UCorvaneL03_SQNoraVellanVariables;
class UCorvaneProgrammingTestsVariables;
class UCorvaneSkillVariables;
class UCorvaneApprovalVariables;
class UCorvaneL03_SQLawAndOrderVariables;
class UCorvaneL09_MQVariables;
class UCorvaneL11_MQVariables;
class UCorvaneL11_OpenCityVariables;
class UCorvaneL03_EV_GroceryVariables;
class UCorvaneL03_MQVariables;
class UCorvaneL03_EV_GrafittiArtistVariables;
class UCorvaneL03_SQOnceAThiefVariables;
class UCorvaneL03_SQDrugDealerVariables;
class UCorvaneL06_MQVariables;
class UCorvaneL05_MQVariables;
class UCorvanePrisonersVariables;
class UCorvaneL24_ElectionResultsVariables;
class UCorvaneL20_OpenCityVariables;
class UCorvaneL17_PrisonVariables;
class UCorvaneL19_PoliceStationVariables;
class UCorvaneElectionsVariables;
class UCorvaneL11_BeKindRewindVariables;
class UCorvaneL21_SQ_IsoldeVariables;
class UCorvaneL12_MQVariables;
class UCorvaneL14_MQ_Hospital2Variables;
class UCorvaneL27_MQVariables;
class UCorvaneEvaluationVariables;
class UCorvaneDirectivesVariables;
class UCorvaneL24_MQVariables;
class UCorvaneNewVariableSetVariables;
class UCorvanePromptVariables;
class UCorvaneDLC_L02Variables;
class UCorvaneDLC_L03Variables;
class UCorvaneDLC_L05Variables;
class UCorvaneDLC_L07Variables;
class UCorvaneDLC_L10Variables;
class UCorvaneNewVariableSet_01Variables;
class UCorvaneDLC_L08Variables;
class UCorvaneDLC_L04Variables;
class UCorvaneDLC_L06Variables;

// BlueprintType lets Blueprints hold references to this class in variables and pins, which the
// return value of GetDefault relies on.
UCLASS(BlueprintType)
class UCorvaneGlobalVariables : public UArticyGlobalVariables
{
	GENERATED_BODY()

public:
	// Creates, initialises and lists the sets in the order in which the properties are declared
	// below.
	UCorvaneGlobalVariables();

	// The running global variables of WorldContext's world; none when the story runtime has none
	// or they are of another class.
	UFUNCTION(BlueprintCallable, BlueprintPure, meta = (WorldContext = "WorldContext"))
	static UCorvaneGlobalVariables* GetDefault(const UObject* WorldContext);

	// UPROPERTY makes the pointer known to the garbage collector, and the specifiers let the
	// editor and Blueprints read it but not point it at another set. That protects only the
	// pointer: the variables inside the set can still change. The same holds for all the set
	// properties that follow.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneTestsVariables> Tests;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneLegacyVariables> Legacy;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneL03_SQNoraVellanVariables> L03_SQNoraVellan;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneProgrammingTestsVariables> ProgrammingTests;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneSkillVariables> Skill;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneApprovalVariables> Approval;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneL03_SQLawAndOrderVariables> L03_SQLawAndOrder;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneL09_MQVariables> L09_MQ;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneL11_MQVariables> L11_MQ;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneL11_OpenCityVariables> L11_OpenCity;

	// Holds two integers and one flag, so its variables do not all have the same type.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneL03_EV_GroceryVariables> L03_EV_Grocery;

	// Not all flags of this set start at false: Arcade_DeadPunks starts at true.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneL03_MQVariables> L03_MQ;

	// The property is spelled like the namespace, GrafittiArtist, and the registered names begin
	// with that same spelling.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneL03_EV_GrafittiArtistVariables> L03_EV_GrafittiArtist;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneL03_SQOnceAThiefVariables> L03_SQOnceAThief;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneL03_SQDrugDealerVariables> L03_SQDrugDealer;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneL06_MQVariables> L06_MQ;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneL05_MQVariables> L05_MQ;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvanePrisonersVariables> Prisoners;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneL24_ElectionResultsVariables> L24_ElectionResults;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneL20_OpenCityVariables> L20_OpenCity;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneL17_PrisonVariables> L17_Prison;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneL19_PoliceStationVariables> L19_PoliceStation;

	// An empty set: the pointer is valid, but there is no variable to reach through it.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneElectionsVariables> Elections;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneL11_BeKindRewindVariables> L11_BeKindRewind;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneL21_SQ_IsoldeVariables> L21_SQ_Isolde;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneL12_MQVariables> L12_MQ;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneL14_MQ_Hospital2Variables> L14_MQ_Hospital2;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneL27_MQVariables> L27_MQ;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneEvaluationVariables> Evaluation;

	// Also empty, and like Elections present in the list of sets all the same.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneDirectivesVariables> Directives;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneL24_MQVariables> L24_MQ;

	// Created and listed by the constructor without a call to Init, as is NewVariableSet_01.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneNewVariableSetVariables> NewVariableSet;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvanePromptVariables> Prompt;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneDLC_L02Variables> DLC_L02;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneDLC_L03Variables> DLC_L03;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneDLC_L05Variables> DLC_L05;

	// Eleven flags and the integer BodyTake, all registered under names that begin with DLC_L07.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneDLC_L07Variables> DLC_L07;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneDLC_L10Variables> DLC_L10;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneNewVariableSet_01Variables> NewVariableSet_01;

	// Declared after DLC_L10 because the properties keep the constructor's order and not that of
	// the numbers.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneDLC_L08Variables> DLC_L08;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneDLC_L04Variables> DLC_L04;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneDLC_L06Variables> DLC_L06;
};
