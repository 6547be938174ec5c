/*
 * Creates the two integer variables of the namespace L05_MQ and registers both at 0.
 */
#include "Story/Variables/CorvaneL05_MQVariables.h"

#include "GlobalVariables/ArticyGlobalVariables.h"
#include "GlobalVariables/ArticyInt.h"

UCorvaneL05_MQVariables::UCorvaneL05_MQVariables()
{
	EvaluationCorvaneMachine = CreateDefaultSubobject<UArticyInt>(TEXT("EvaluationCorvaneMachine"));
	EvaluationCorvaneHuman = CreateDefaultSubobject<UArticyInt>(TEXT("EvaluationCorvaneHuman"));
}

void UCorvaneL05_MQVariables::Init(UArticyGlobalVariables* Store)
{
	// Both evaluations are separate counters in the store; nothing here ties one to the other or
	// limits their range.
	RegisterVariable(EvaluationCorvaneMachine.Get(), FName(TEXT("L05_MQ.EvaluationCorvaneMachine")), Store, 0);
	RegisterVariable(EvaluationCorvaneHuman.Get(), FName(TEXT("L05_MQ.EvaluationCorvaneHuman")), Store, 0);
}
