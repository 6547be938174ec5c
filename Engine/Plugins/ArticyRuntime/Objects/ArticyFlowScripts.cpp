// Condition and instruction nodes run the script their game class holds as Expression.

#include "Interfaces/ArticyObjectProperty.h"
#include "Objects/ArticyCondition.h"
#include "Objects/ArticyInstruction.h"
#include "Scripts/ArticyScriptCondition.h"
#include "Scripts/ArticyScriptInstruction.h"

// The lookup goes by name on the object's actual class, so a game class that names the property
// differently still compiles and simply gives none here.
UArticyScriptCondition* UArticyCondition::GetExpression() const
{
	return ArticyObjectProperty::GetObject<UArticyScriptCondition>(this, TEXT("Expression"));
}

bool UArticyCondition::Evaluate(UArticyGlobalVariables* Globals, UObject* MethodProvider, const UObject* WorldContext) const
{
	const UArticyScriptCondition* Script = GetExpression();
	// False covers both a missing script and a condition that does not hold; GetExpression tells
	// the two apart.
	return Script ? Script->Evaluate(Globals, MethodProvider, WorldContext) : false;
}

UArticyScriptInstruction* UArticyInstruction::GetExpression() const
{
	return ArticyObjectProperty::GetObject<UArticyScriptInstruction>(this, TEXT("Expression"));
}

bool UArticyInstruction::Execute(UArticyGlobalVariables* Globals, UObject* MethodProvider, const UObject* WorldContext) const
{
	const UArticyScriptInstruction* Script = GetExpression();
	// Without a script nothing runs and the result is false, so a node without an Expression is
	// harmless to execute.
	return Script ? Script->Execute(Globals, MethodProvider, WorldContext) : false;
}
