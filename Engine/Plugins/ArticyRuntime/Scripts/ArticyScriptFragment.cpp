/*
 * Turns a script object's text into a run of the compiled script. Evaluate and Execute find a
 * scripts object through the database of a world, then pass it the key hashed from Expression.
 */
#include "Scripts/ArticyScriptFragment.h"

#include "ArticyDatabase.h"
#include "GlobalVariables/ArticyGlobalVariables.h"
#include "Scripts/ArticyExpressoScripts.h"
#include "Scripts/ArticyScriptCondition.h"
#include "Scripts/ArticyScriptInstruction.h"

uint32 UArticyScriptFragment::GetExpressionKey() const
{
	return UArticyExpressoScripts::GetScriptKey(Expression);
}

UArticyExpressoScripts* UArticyScriptFragment::FindScripts(const UObject* WorldContext, const UArticyGlobalVariables* Globals)
{
	// WorldContext wins even when Globals are given too; it decides which database runs the
	// script, while Globals still reach the run unchanged.
	const UObject* Context = WorldContext ? WorldContext : Globals;
	const UArticyDatabase* Database = Context ? UArticyDatabase::Get(Context) : nullptr;
	return Database ? Database->GetExpressoInstance() : nullptr;
}

bool UArticyScriptCondition::Evaluate(UArticyGlobalVariables* Globals, UObject* MethodProvider, const UObject* WorldContext) const
{
	UArticyExpressoScripts* Scripts = FindScripts(WorldContext, Globals);
	return Scripts ? Scripts->RunCondition(GetExpressionKey(), Globals, MethodProvider) : false;
}

bool UArticyScriptInstruction::Execute(UArticyGlobalVariables* Globals, UObject* MethodProvider, const UObject* WorldContext) const
{
	UArticyExpressoScripts* Scripts = FindScripts(WorldContext, Globals);
	// False means either that no scripts object was found or that it has no entry for the key.
	return Scripts ? Scripts->RunInstruction(GetExpressionKey(), Globals, MethodProvider) : false;
}
