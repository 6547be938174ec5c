/*
 * Creates the five flags of the namespace Evaluation and registers them with the store when Init
 * runs.
 */
#include "Story/Variables/CorvaneEvaluationVariables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"

UCorvaneEvaluationVariables::UCorvaneEvaluationVariables()
{
	Hybrid = CreateDefaultSubobject<UArticyBool>(TEXT("Hybrid"));
	Machine = CreateDefaultSubobject<UArticyBool>(TEXT("Machine"));
	Human = CreateDefaultSubobject<UArticyBool>(TEXT("Human"));
	Dravik = CreateDefaultSubobject<UArticyBool>(TEXT("Dravik"));
	Corvane = CreateDefaultSubobject<UArticyBool>(TEXT("Corvane"));
}

// Each flag is a variable of its own and all five start at false; nothing in this set makes them
// exclude one another, so code that wants just one set must see to that itself.
void UCorvaneEvaluationVariables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(Hybrid.Get(), FName(TEXT("Evaluation.Hybrid")), Store, false);
	RegisterVariable(Machine.Get(), FName(TEXT("Evaluation.Machine")), Store, false);
	RegisterVariable(Human.Get(), FName(TEXT("Evaluation.Human")), Store, false);
	RegisterVariable(Dravik.Get(), FName(TEXT("Evaluation.Dravik")), Store, false);
	RegisterVariable(Corvane.Get(), FName(TEXT("Evaluation.Corvane")), Store, false);
}
