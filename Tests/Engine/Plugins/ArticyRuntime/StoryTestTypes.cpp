/*
 * Builds a small set of story globals and the compiled scripts that run against them. The store's
 * constructor creates its sets, has each register its variables under full names, and then lists
 * the set in VariableSets. The scripts' constructor files lambdas under the hash of their text,
 * conditions apart from instructions. Each lambda works on whatever BindGlobals bound last, and
 * some also record what the database answers meanwhile, which tests read after the run.
 */
#include "StoryTestTypes.h"

UStoryTestApprovalVariables::UStoryTestApprovalVariables()
{
	Isolde = CreateDefaultSubobject<UArticyInt>(TEXT("Isolde"));
	Oriel = CreateDefaultSubobject<UArticyInt>(TEXT("Oriel"));
}

// Runs from the store's constructor, after this set's own constructor has created the variables it
// registers. The last argument is the starting value.
void UStoryTestApprovalVariables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(Isolde.Get(), FName(TEXT("Approval.Isolde")), Store, 0);
	RegisterVariable(Oriel.Get(), FName(TEXT("Approval.Oriel")), Store, 0);
}

UStoryTestPromptVariables::UStoryTestPromptVariables()
{
	Oriel = CreateDefaultSubobject<UArticyBool>(TEXT("Oriel"));
	GroceryDone = CreateDefaultSubobject<UArticyBool>(TEXT("GroceryDone"));
}

void UStoryTestPromptVariables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(Oriel.Get(), FName(TEXT("Prompt.Oriel")), Store, false);
	RegisterVariable(GroceryDone.Get(), FName(TEXT("Prompt.GroceryDone")), Store, false);
}

UStoryTestMiscVariables::UStoryTestMiscVariables()
{
	Note = CreateDefaultSubobject<UArticyString>(TEXT("Note"));
	StartsTrue = CreateDefaultSubobject<UArticyBool>(TEXT("StartsTrue"));
}

void UStoryTestMiscVariables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(Note.Get(), FName(TEXT("Misc.Note")), Store, FString());
	// The one variable whose starting value is not zero, false or empty, so losing a declared
	// start value is visible here.
	RegisterVariable(StartsTrue.Get(), FName(TEXT("Misc.StartsTrue")), Store, true);
}

UStoryTestGlobalVariables::UStoryTestGlobalVariables()
{
	Approval = CreateDefaultSubobject<UStoryTestApprovalVariables>(TEXT("Approval"));
	Prompt = CreateDefaultSubobject<UStoryTestPromptVariables>(TEXT("Prompt"));
	Misc = CreateDefaultSubobject<UStoryTestMiscVariables>(TEXT("Misc"));
	// Left out of VariableSets below and given no Init call.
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
	// A null variable is recorded as the None name, so the notification still counts.
	Heard.Add(Variable ? Variable->GVName : FName());
}

// These texts are hashed, not parsed. The lambdas below repeat their meaning by hand, so text and
// lambda must change together, and a changed space means a new key.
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
		// With nothing bound the condition is false rather than reading through a null pointer.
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
		// Taken before the nested run, which rebinds BoundGlobals to other globals.
		UStoryTestGlobalVariables* Outer = BoundGlobals.Get();
		if (Outer)
		{
			Outer->Prompt->Oriel->Set(true);
		}
		// The result is dropped; the run matters only because it binds and unbinds globals in the
		// middle of this one.
		RunCondition(IsoldeAtLeastFour, NestedGlobals.Get(), nullptr);
		SeenAfterNestedRun = GetBoundGlobals();
	});
}

// Also called with null to end a run, and that call counts too. Globals of another class cast to
// null, so conditions then read false and instructions change nothing.
void UStoryTestExpressoScripts::BindGlobals(UArticyGlobalVariables* Globals)
{
	++NumBinds;
	BoundGlobals = Cast<UStoryTestGlobalVariables>(Globals);
}

void UStoryTestExpressoScripts::Observe()
{
	const UArticyDatabase* Database = GetOwningDatabase();
	// Asks the database instead of copying BoundGlobals, so tests see what other code would get
	// during a run.
	SeenDuringRun = Database ? Database->GetGVs() : nullptr;
	ProviderSeenDuringRun = GetUserMethodsProviderObject();
}

UStoryTestDatabase::UStoryTestDatabase()
{
	// Without a scripts class the database has no scripts object to hand out.
	SetExpressoScriptsClass(UStoryTestExpressoScripts::StaticClass());
}
