#pragma once

// UArticyExpressoScripts: the story's compiled scripts. A game class fills the two tables in its
// constructor, one callable per script under the key of the script's text (the old
// case-insensitive string hash); the runtime hashes a script object's text at every run, binds
// the global variables for the call, runs the entry and unbinds them again.

#include "CoreMinimal.h"
#include "Templates/Function.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "ArticyExpressoScripts.generated.h"

class UArticyDatabase;
class UArticyGlobalVariables;

UCLASS()
class UArticyExpressoScripts : public UObject
{
	GENERATED_BODY()

public:
	// The interface class a methods provider implements; none here.
	virtual UClass* GetUserMethodsInterface() { return nullptr; }
	// Given by the database that made this object.
	virtual void SetOwningDatabase(UArticyDatabase* Database);
	// The global variables bound for the script running now; none here (a game class keeps them).
	virtual UArticyGlobalVariables* GetBoundGlobals() { return nullptr; }
	// Binds the global variables the scripts work on (none: unbinds); nothing here.
	virtual void BindGlobals(UArticyGlobalVariables* /*Globals*/) {}

	// The key of a script text; "abc" and "ABC" share one, the empty text has 0.
	static uint32 GetScriptKey(const FString& ScriptText);

	// Runs the condition of that key against Globals (none: the owning database's) with
	// MethodProvider in the methods-provider slot; false when the key has no entry.
	bool RunCondition(uint32 Key, UArticyGlobalVariables* Globals, UObject* MethodProvider);
	bool RunCondition(const FString& ScriptText, UArticyGlobalVariables* Globals, UObject* MethodProvider)
	{
		return RunCondition(GetScriptKey(ScriptText), Globals, MethodProvider);
	}
	// Runs the instruction of that key; true when the key has an entry.
	bool RunInstruction(uint32 Key, UArticyGlobalVariables* Globals, UObject* MethodProvider);
	bool RunInstruction(const FString& ScriptText, UArticyGlobalVariables* Globals, UObject* MethodProvider)
	{
		return RunInstruction(GetScriptKey(ScriptText), Globals, MethodProvider);
	}

	// The methods provider of the running script; null outside a run.
	UObject* GetUserMethodsProviderObject() const { return UserMethodsProvider.Get(); }
	UArticyDatabase* GetOwningDatabase() const { return OwningDatabase.Get(); }
	// True while a script of this object runs.
	bool IsRunning() const { return RunDepth > 0; }

	// The owning database's world: user methods reach the game through it.
	UWorld* GetWorld() const override;

protected:
	TMap<uint32, TFunction<bool()>> Conditions;
	TMap<uint32, TFunction<void()>> Instructions;

private:
	// Binds for one run and puts back what was bound before it (the outer run's globals, or none).
	template<typename FRun>
	void RunBound(UArticyGlobalVariables* Globals, UObject* MethodProvider, FRun&& Run);

	TWeakObjectPtr<UObject> UserMethodsProvider;
	TWeakObjectPtr<UArticyDatabase> OwningDatabase;
	int32 RunDepth = 0;
};
