/*
 * Looks up a story script by its key and calls it with global variables and a methods provider
 * bound for that call alone. RunCondition and RunInstruction wrap their table lookup in a lambda
 * and pass it to RunBound, which binds before it and unbinds after. Runs can nest, so RunDepth has
 * to rise and fall in step with the bindings.
 */
#include "Scripts/ArticyExpressoScripts.h"

#include "ArticyDatabase.h"
#include "GlobalVariables/ArticyGlobalVariables.h"
#include "Misc/Crc.h"

void UArticyExpressoScripts::SetOwningDatabase(UArticyDatabase* Database)
{
	OwningDatabase = Database;
}

uint32 UArticyExpressoScripts::GetScriptKey(const FString& ScriptText)
{
	return FCrc::Strihash_DEPRECATED(ScriptText);
}

template<typename FRun>
void UArticyExpressoScripts::RunBound(UArticyGlobalVariables* Globals, UObject* MethodProvider, FRun&& Run)
{
	if (!Globals)
	{
		if (const UArticyDatabase* Database = OwningDatabase.Get())
		{
			Globals = Database->GetGVs();
		}
	}
	// An instruction may lead to another script run (a user method calling back into the flow):
	// that run must not leave the outer one without its globals.
	UArticyGlobalVariables* const OuterGlobals = RunDepth > 0 ? GetBoundGlobals() : nullptr;
	// Held weakly, so a provider destroyed during the inner run comes back as null instead of a
	// dangling pointer.
	const TWeakObjectPtr<UObject> OuterProvider = UserMethodsProvider;

	++RunDepth;
	BindGlobals(Globals);
	UserMethodsProvider = MethodProvider;
	Run();
	UserMethodsProvider = nullptr;
	BindGlobals(nullptr);
	--RunDepth;

	// Tested after the decrement: an inner run at depth 2 drops to 1 and restores the outer
	// bindings, the outermost drops to 0 and leaves nothing bound.
	if (RunDepth > 0)
	{
		BindGlobals(OuterGlobals);
		UserMethodsProvider = OuterProvider;
	}
}

bool UArticyExpressoScripts::RunCondition(uint32 Key, UArticyGlobalVariables* Globals, UObject* MethodProvider)
{
	bool bResult = false;
	RunBound(Globals, MethodProvider, [&]()
	{
		if (const TFunction<bool()>* Condition = Conditions.Find(Key))
		{
			bResult = (*Condition)();
		}
	});
	return bResult;
}

bool UArticyExpressoScripts::RunInstruction(uint32 Key, UArticyGlobalVariables* Globals, UObject* MethodProvider)
{
	bool bFound = false;
	RunBound(Globals, MethodProvider, [&]()
	{
		if (const TFunction<void()>* Instruction = Instructions.Find(Key))
		{
			bFound = true;
			(*Instruction)();
		}
	});
	return bFound;
}

UWorld* UArticyExpressoScripts::GetWorld() const
{
	const UArticyDatabase* Database = OwningDatabase.Get();
	return Database ? Database->GetWorld() : nullptr;
}
