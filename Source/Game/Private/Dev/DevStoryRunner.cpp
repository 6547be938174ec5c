/*
 * Runs the story objects in a single pass on the first tick and logs what each one does. RunStory
 * binds OnStoryVariableChanged to every variable set, evaluates conditions and executes
 * instructions against the same global variables, runs the extra script keys, then unbinds.
 * Because the variables are shared, a change made by one instruction can alter the result of a
 * condition later in the pass. The three counters gather the totals for the closing line.
 */
#include "Dev/DevStoryRunner.h"

#include "Engine/World.h"
#include "GlobalVariables/ArticyBaseVariableSet.h"
#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyInt.h"
#include "GlobalVariables/ArticyString.h"
#include "Objects/ArticyObject.h"
#include "Scripts/ArticyScriptCondition.h"
#include "Scripts/ArticyScriptInstruction.h"
#include "Story/Database/CorvaneDatabase.h"
#include "Story/Objects/CorvaneCondition.h"
#include "Story/Objects/CorvaneInstruction.h"
#include "Story/Scripts/CorvaneExpressoScripts.h"
#include "Story/Variables/CorvaneGlobalVariables.h"

DEFINE_LOG_CATEGORY(LogDevStory);

namespace DevStoryRunnerPrivate
{
FString DescribeValue(const UArticyVariable* Variable)
{
	// Each cast fails on a null variable or another type, so both of those fall through to "?".
	if (const UArticyBool* Flag = Cast<UArticyBool>(Variable))
	{
		return Flag->Get() ? TEXT("true") : TEXT("false");
	}
	if (const UArticyInt* Number = Cast<UArticyInt>(Variable))
	{
		return FString::FromInt(Number->Get());
	}
	if (const UArticyString* Text = Cast<UArticyString>(Variable))
	{
		return FString::Printf(TEXT("\"%s\""), *Text->Get());
	}
	return TEXT("?");
}

// "0x5B0B63F3" (or without the 0x) as a key; false for anything else.
bool ParseScriptKey(const FString& Text, uint32& OutKey)
{
	FString Digits = Text.TrimStartAndEnd();
	if (Digits.StartsWith(TEXT("0x"), ESearchCase::IgnoreCase))
	{
		Digits.RightChopInline(2);
	}
	// One to eight digits are accepted, since eight hexadecimal digits fill the 32 bits of the
	// key; a ninth would push the first one out.
	if (Digits.IsEmpty() || Digits.Len() > 8)
	{
		return false;
	}
	uint32 Key = 0;
	for (int32 Index = 0; Index < Digits.Len(); ++Index)
	{
		if (!FChar::IsHexDigit(Digits[Index]))
		{
			return false;
		}
		// Each digit moves the earlier ones up four bits: "5B" gives 0x5, then 0x50 | 0xB = 0x5B.
		Key = (Key << 4) | uint32(FChar::ConvertCharDigitToInt(Digits[Index]));
	}
	// Written only on success; after a false return the caller's value is unchanged.
	OutKey = Key;
	return true;
}
}

ADevStoryRunner::ADevStoryRunner(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

void ADevStoryRunner::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	// Once, when the game state has made the world's story database.
	SetActorTickEnabled(false);
	// Ticking is already off here, so the run is not repeated even when RunStory returns early for
	// want of a database.
	RunStory();
}

void ADevStoryRunner::OnStoryVariableChanged(UArticyVariable* Variable)
{
	++NotificationsHeard;
	UE_LOG(LogDevStory, Display, TEXT("  notified: %s is now %s"), Variable ? *Variable->GVName.ToString() : TEXT("(none)"),
		*DevStoryRunnerPrivate::DescribeValue(Variable));
}

void ADevStoryRunner::RunStory()
{
	using namespace DevStoryRunnerPrivate;

	const UCorvaneDatabase* Database = UCorvaneDatabase::Get(this);
	UCorvaneGlobalVariables* Globals = Database ? Database->GetGVs() : nullptr;
	if (!Globals)
	{
		UE_LOG(LogDevStory, Warning, TEXT("No story database with the game's global variables in %s"), *GetWorld()->GetName());
		return;
	}
	// The listeners must be bound before the first object runs, or its changes would be neither
	// logged nor counted.
	for (UArticyBaseVariableSet* Set : Globals->GetVariableSets())
	{
		if (Set)
		{
			Set->OnVariableChanged.AddDynamic(this, &ADevStoryRunner::OnStoryVariableChanged);
		}
	}

	UE_LOG(LogDevStory, Display, TEXT("Running the %d story objects of the story database"), Database->NumObjects());
	for (const UArticyObject* Object : Database->GetObjectsOfClass<UArticyObject>())
	{
		if (const UCorvaneCondition* Condition = Cast<UCorvaneCondition>(Object))
		{
			const FString Text = Condition->Expression ? Condition->Expression->GetExpression() : FString();
			const bool bResult = Condition->Evaluate(Globals, nullptr, this);
			++ConditionsRun;
			UE_LOG(LogDevStory, Display, TEXT("Condition %s \"%s\": %s"), *Condition->GetTechnicalName().ToString(), *Text,
				bResult ? TEXT("true") : TEXT("false"));
		}
		else if (const UCorvaneInstruction* Instruction = Cast<UCorvaneInstruction>(Object))
		{
			const FString Text = Instruction->Expression ? Instruction->Expression->GetExpression() : FString();
			// Logged before execution, so that the indented notification lines the instruction
			// causes appear beneath it.
			UE_LOG(LogDevStory, Display, TEXT("Instruction %s \"%s\""), *Instruction->GetTechnicalName().ToString(), *Text);
			// An instruction without an expression counts as not found, yet it still raises
			// InstructionsRun, which therefore counts attempts rather than successes.
			const bool bFound = Instruction->Expression && Instruction->Expression->Execute(Globals, nullptr, this);
			++InstructionsRun;
			if (!bFound)
			{
				UE_LOG(LogDevStory, Display, TEXT("  no compiled instruction has this text; nothing changed"));
			}
		}
	}

	UCorvaneExpressoScripts* Scripts = Cast<UCorvaneExpressoScripts>(Database->GetExpressoInstance());
	for (const FString& KeyText : ScriptKeys)
	{
		uint32 Key = 0;
		if (!Scripts || !ParseScriptKey(KeyText, Key))
		{
			UE_LOG(LogDevStory, Warning, TEXT("Script key \"%s\" is not a key (0x and eight hexadecimal digits)"), *KeyText);
			// A skipped key does not raise InstructionsRun.
			continue;
		}
		UE_LOG(LogDevStory, Display, TEXT("Instruction 0x%08X (by its key)"), Key);
		++InstructionsRun;
		if (!Scripts->RunInstruction(Key, Globals, nullptr))
		{
			UE_LOG(LogDevStory, Display, TEXT("  no compiled instruction has this key; nothing changed"));
		}
	}

	// Undoes the binding above, so variable changes after the run no longer reach this actor or
	// its notification count.
	for (UArticyBaseVariableSet* Set : Globals->GetVariableSets())
	{
		if (Set)
		{
			Set->OnVariableChanged.RemoveDynamic(this, &ADevStoryRunner::OnStoryVariableChanged);
		}
	}
	UE_LOG(LogDevStory, Display, TEXT("Story run done: %d conditions, %d instructions, %d notifications"), ConditionsRun, InstructionsRun,
		NotificationsHeard);
}
