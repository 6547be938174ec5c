#include "StoryTestTypes.h"

namespace
{
// One variable's registration, in the order the game's generated sets follow.
template<typename TVariable, typename TValue>
void InitVariable(UArticyBaseVariableSet* Set, TVariable* Variable, const TCHAR* FullName, UArticyGlobalVariables* Store, const TValue& Start)
{
	Variable->GVName = FName(FullName);
	Variable->Store = Store;
	Variable->OnVariableChanged.Clear();
	Variable->Set(Start);
	FScriptDelegate Binding;
	Binding.BindUFunction(Set, FName(TEXT("BroadcastOnVariableChanged")));
	Variable->OnVariableChanged.Add(Binding);
	Set->Variables.Add(Variable);
}
}

UStoryTestApprovalVariables::UStoryTestApprovalVariables()
{
	Isolde = CreateDefaultSubobject<UArticyInt>(TEXT("Isolde"));
	Oriel = CreateDefaultSubobject<UArticyInt>(TEXT("Oriel"));
}

void UStoryTestApprovalVariables::Init(UArticyGlobalVariables* Store)
{
	InitVariable(this, Isolde.Get(), TEXT("Approval.Isolde"), Store, 0);
	InitVariable(this, Oriel.Get(), TEXT("Approval.Oriel"), Store, 0);
}

UStoryTestPromptVariables::UStoryTestPromptVariables()
{
	Oriel = CreateDefaultSubobject<UArticyBool>(TEXT("Oriel"));
	GroceryDone = CreateDefaultSubobject<UArticyBool>(TEXT("GroceryDone"));
}

void UStoryTestPromptVariables::Init(UArticyGlobalVariables* Store)
{
	InitVariable(this, Oriel.Get(), TEXT("Prompt.Oriel"), Store, false);
	InitVariable(this, GroceryDone.Get(), TEXT("Prompt.GroceryDone"), Store, false);
}

UStoryTestMiscVariables::UStoryTestMiscVariables()
{
	Note = CreateDefaultSubobject<UArticyString>(TEXT("Note"));
	StartsTrue = CreateDefaultSubobject<UArticyBool>(TEXT("StartsTrue"));
}

void UStoryTestMiscVariables::Init(UArticyGlobalVariables* Store)
{
	InitVariable(this, Note.Get(), TEXT("Misc.Note"), Store, FString());
	InitVariable(this, StartsTrue.Get(), TEXT("Misc.StartsTrue"), Store, true);
}

UStoryTestGlobalVariables::UStoryTestGlobalVariables()
{
	Approval = CreateDefaultSubobject<UStoryTestApprovalVariables>(TEXT("Approval"));
	Prompt = CreateDefaultSubobject<UStoryTestPromptVariables>(TEXT("Prompt"));
	Misc = CreateDefaultSubobject<UStoryTestMiscVariables>(TEXT("Misc"));
	NotASet = CreateDefaultSubobject<UStoryTestListener>(TEXT("NotASet"));
	Approval->Init(this);
	VariableSets.Add(Approval);
	Prompt->Init(this);
	VariableSets.Add(Prompt);
	Misc->Init(this);
	VariableSets.Add(Misc);
}

void UStoryTestListener::OnChanged(UArticyVariable* Variable)
{
	Heard.Add(Variable ? Variable->GVName : FName());
}

const TCHAR* const UStoryTestExpressoScripts::IsoldeAtLeastFour = TEXT("Approval.Isolde >= 4");
// Forty characters: the length the benchmark runs.
const TCHAR* const UStoryTestExpressoScripts::BothOrielsSet = TEXT("Approval.Oriel >= 1 && Prompt.Oriel == 1");
const TCHAR* const UStoryTestExpressoScripts::AddIsoldeTwo = TEXT("Approval.Isolde += 2");
const TCHAR* const UStoryTestExpressoScripts::SetGroceryDone = TEXT("Prompt.GroceryDone = true");
const TCHAR* const UStoryTestExpressoScripts::NestedRun = TEXT("Prompt.Oriel = true; check Isolde");

UStoryTestExpressoScripts::UStoryTestExpressoScripts()
{
	Conditions.Add(GetScriptKey(IsoldeAtLeastFour), [this]()
	{
		Observe();
		return BoundGlobals.IsValid() && BoundGlobals->Approval->Isolde->Get() >= 4;
	});
	Conditions.Add(GetScriptKey(BothOrielsSet), [this]()
	{
		return BoundGlobals.IsValid() && BoundGlobals->Approval->Oriel->Get() >= 1 && BoundGlobals->Prompt->Oriel->GetByte() == 1;
	});
	Instructions.Add(GetScriptKey(AddIsoldeTwo), [this]()
	{
		Observe();
		if (BoundGlobals.IsValid())
		{
			UArticyInt* Isolde = BoundGlobals->Approval->Isolde;
			Isolde->Set(Isolde->Get() + 2);
		}
	});
	Instructions.Add(GetScriptKey(SetGroceryDone), [this]()
	{
		if (BoundGlobals.IsValid())
		{
			BoundGlobals->Prompt->GroceryDone->Set(true);
		}
	});
	Instructions.Add(GetScriptKey(NestedRun), [this]()
	{
		UStoryTestGlobalVariables* Outer = BoundGlobals.Get();
		if (Outer)
		{
			Outer->Prompt->Oriel->Set(true);
		}
		RunCondition(IsoldeAtLeastFour, NestedGlobals.Get(), nullptr);
		SeenAfterNestedRun = GetBoundGlobals();
	});
}

void UStoryTestExpressoScripts::BindGlobals(UArticyGlobalVariables* Globals)
{
	++NumBinds;
	BoundGlobals = Cast<UStoryTestGlobalVariables>(Globals);
}

void UStoryTestExpressoScripts::Observe()
{
	const UArticyDatabase* Database = GetOwningDatabase();
	SeenDuringRun = Database ? Database->GetGVs() : nullptr;
	ProviderSeenDuringRun = GetUserMethodsProviderObject();
}

UStoryTestDatabase::UStoryTestDatabase()
{
	SetExpressoScriptsClass(UStoryTestExpressoScripts::StaticClass());
}
