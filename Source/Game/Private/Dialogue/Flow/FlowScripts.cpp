/*
 * Bridges the flow nodes to the articy runtime and the player's abilities. The story calls find
 * the database through the context object, and scripts, conditions and instructions run against
 * its global variables. A missing context or database ends in false, null or no action, so a
 * caller cannot tell a condition that is false from one that could not run.
 */
#include "Dialogue/Flow/FlowScripts.h"

#include "ArticyDatabase.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Kismet/GameplayStatics.h"
#include "Objects/ArticyCondition.h"
#include "Objects/ArticyInstruction.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Scripts/ArticyExpressoScripts.h"

namespace FlowScripts
{
bool RunCondition(const FString& Script, const UObject* Context, UObject* MethodsProvider)
{
	UArticyDatabase* Database = Context ? UArticyDatabase::Get(Context) : nullptr;
	UArticyExpressoScripts* Scripts = Database ? Database->GetExpressoInstance() : nullptr;
	// Scripts is non-null only when Database is, so this one check also covers the use of
	// Database.
	return Scripts && Scripts->RunCondition(Script, Database->GetGVs(), MethodsProvider);
}

bool RunInstruction(const FString& Script, const UObject* Context, UObject* MethodsProvider)
{
	UArticyDatabase* Database = Context ? UArticyDatabase::Get(Context) : nullptr;
	UArticyExpressoScripts* Scripts = Database ? Database->GetExpressoInstance() : nullptr;
	return Scripts && Scripts->RunInstruction(Script, Database->GetGVs(), MethodsProvider);
}

UArticyObject* FindStoryObject(const UObject* Context, FName TechnicalName)
{
	const UArticyDatabase* Database = Context ? UArticyDatabase::Get(Context) : nullptr;
	return Database ? Database->GetObjectByName(TechnicalName, 0) : nullptr;
}

bool EvaluateStoryCondition(const UObject* StoryObject, const UObject* Context)
{
	// Cast yields null for a null object or one of another class, so both evaluate to false.
	const UArticyCondition* Condition = Cast<UArticyCondition>(StoryObject);
	const UArticyDatabase* Database = Context ? UArticyDatabase::Get(Context) : nullptr;
	return Condition && Database && Condition->Evaluate(Database->GetGVs(), nullptr, Context);
}

void ExecuteStoryInstruction(const UObject* StoryObject, const UObject* Context)
{
	const UArticyInstruction* Instruction = Cast<UArticyInstruction>(StoryObject);
	const UArticyDatabase* Database = Context ? UArticyDatabase::Get(Context) : nullptr;
	if (Instruction && Database)
	{
		Instruction->Execute(Database->GetGVs(), nullptr, Context);
	}
}

bool CanShowUnavailableOptionsAsGrayedOut(const UObject* Context)
{
	// Looks at player index 0 only. Without a pawn or ability component the answer is false, which
	// makes GetAvailableOptions hide unavailable options.
	const APawn* Pawn = Context ? UGameplayStatics::GetPlayerPawn(Context, 0) : nullptr;
	const UMyAbilitySystemComponent* Abilities = Pawn ? Pawn->FindComponentByClass<UMyAbilitySystemComponent>() : nullptr;
	return Abilities && Abilities->CanShowUnavailableOptionsAsGrayedOut();
}
}
