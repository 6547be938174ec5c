/*
 * Builds the save suite's helpers: two actors create their component as a default subobject during
 * construction, the listener appends what it hears to arrays in order of arrival, and two game
 * modes choose AMyGameState through GameStateClass, so a world started with either one gets the
 * game's own state.
 */
#include "SaveTestTypes.h"

#include "Characters/Components/Health/HealthComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Save/SaveManagerComponent.h"

ASaveTestManagerActor::ASaveTestManagerActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SaveManager = CreateDefaultSubobject<USaveManagerComponent>(TEXT("SaveManager"));
}

ASaveTestHealthActor::ASaveTestHealthActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Health = CreateDefaultSubobject<UHealthComponent>(TEXT("Health"));
	// Overrides the component's own default for this actor, so the maximum is known whatever that
	// default is.
	Health->MaxHealth = 100.f;
}

void USaveTestListener::OnSaving(ESavingStatus SavingStatus, ESaveType SaveType)
{
	Events.Add(FSaveTestEvent{SavingStatus, SaveType});
}

void USaveTestListener::OnDifficultyLevelChanged(EGameDifficultyLevel NewDifficultyLevel)
{
	Difficulties.Add(NewDifficultyLevel);
}

ASaveTestGameStateMode::ASaveTestGameStateMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
}

ASaveTestGameMode::ASaveTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
}
