/*
 * Both UI overrides write their log line before calling the base class, so an entry stands ahead
 * of anything the base call logs. They share one recorder, which also samples the story database;
 * the listener writes through its own log pointer and samples nothing. A null log pointer drops
 * the entries, while the base calls still run.
 */
#include "StoryTestTypes.h"

#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyHUD.h"
#include "Core/Framework/MyPlayerController.h"
#include "GlobalVariables/ArticyVariable.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Story/Database/CorvaneDatabase.h"

AStoryTestCharacter::AStoryTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AttributeSet = CreateDefaultSubobject<UAttributeSetBase>(TEXT("AttributeSet"));
}

void AStoryTestUIManager::Record(const FString& Entry)
{
	const UCorvaneDatabase* Database = UCorvaneDatabase::Get(this);
	// Sampled even without a log and overwritten by each call, so read it before the next one;
	// null when no database is found.
	GlobalsSeen = Database ? Database->GetGVs() : nullptr;
	if (Log)
	{
		Log->Add(Entry);
	}
}

void AStoryTestUIManager::OnApprovalRatingPointsAdded(const FString& CharacterName, int32 Points)
{
	Record(FString::Printf(TEXT("Approval %s %d"), *CharacterName, Points));
	Super::OnApprovalRatingPointsAdded(CharacterName, Points);
}

void AStoryTestUIManager::ShowPromptUIText(const FString& PromptName)
{
	Record(FString::Printf(TEXT("Prompt %s"), *PromptName));
	Super::ShowPromptUIText(PromptName);
}

AStoryTestGameMode::AStoryTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	DefaultPawnClass = AStoryTestCharacter::StaticClass();
	HUDClass = AMyHUD::StaticClass();
	UIManagerClass = AStoryTestUIManager::StaticClass();
}

void UStoryTestListener::OnVariableChanged(UArticyVariable* Variable)
{
	if (!Log)
	{
		return;
	}
	// A bound name wins over the outer's; with no name and a null variable the entry reads
	// "Changed (none) on ?".
	const FString Set = !SetName.IsEmpty() ? SetName : (Variable && Variable->GetOuter() ? Variable->GetOuter()->GetName() : FString(TEXT("?")));
	Log->Add(FString::Printf(TEXT("Changed %s on %s"), Variable ? *Variable->GVName.ToString() : TEXT("(none)"), *Set));
}
