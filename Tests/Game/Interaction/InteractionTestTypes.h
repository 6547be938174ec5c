#pragma once

// Things to interact with in the interaction tests: a prop whose box can overlap the detection
// channel and block the aim channel, a wall, a listener that counts every interaction event, a
// quick message that keeps what it was asked to show, and a perk effect carrying a tag.

#include "CoreMinimal.h"
#include "Characters/AICharacter.h"
#include "Components/BoxComponent.h"
#include "GameFramework/Actor.h"
#include "GameplayEffect.h"
#include "HUD/QuickInfo.h"
#include "Interaction/InteractionResult.h"
#include "Interaction/InteractiveComponent.h"
#include "Interaction/PawnInteractionComponent.h"
#include "Interaction/PivotComponent.h"

#include "InteractionTestTypes.generated.h"

class AFPPCharacter;

UCLASS()
class AInteractionTestProp : public AActor
{
	GENERATED_BODY()

public:
	AInteractionTestProp(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// How the box answers the detection channel (14), the aim channel (15) and the visibility
	// channel; pawns always overlap it.
	void SetResponses(ECollisionResponse Detection, ECollisionResponse Aim, ECollisionResponse Visibility = ECR_Ignore);

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;

	UPROPERTY()
	TObjectPtr<UPivotComponent> Pivot;

	UPROPERTY()
	TObjectPtr<UInteractiveComponent> Interactive;
};

// A second interactive class, for the blocked classes.
UCLASS()
class UInteractionTestOtherInteractive : public UInteractiveComponent
{
	GENERATED_BODY()
};

UCLASS()
class AInteractionTestWall : public AActor
{
	GENERATED_BODY()

public:
	AInteractionTestWall(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

UCLASS()
class UInteractionTestListener : public UObject
{
	GENERATED_BODY()

public:
	// Binds every event of Interactive.
	void Listen(UInteractiveComponent* Interactive);

	UFUNCTION()
	void OnSuccess(AFPPCharacter* /*Character*/) { ++Successes; }
	UFUNCTION()
	void OnFailure(AFPPCharacter* /*Character*/, EInteractionResult Result) { ++Failures; LastResult = Result; }
	UFUNCTION()
	void OnAI(AAICharacter* Character) { ++AITries; LastAI = Character; }
	UFUNCTION()
	void OnAttempt() { ++Attempts; }
	UFUNCTION()
	void OnBreak() { ++Breaks; }
	UFUNCTION()
	void OnStart() { ++Starts; }
	UFUNCTION()
	void OnEnd() { ++Ends; }
	UFUNCTION()
	void OnChanged() { ++Changes; }

	int32 Successes = 0;
	int32 Failures = 0;
	int32 AITries = 0;
	int32 Attempts = 0;
	int32 Breaks = 0;
	int32 Starts = 0;
	int32 Ends = 0;
	int32 Changes = 0;
	EInteractionResult LastResult = EInteractionResult::IR_SUCCESS;
	TWeakObjectPtr<AAICharacter> LastAI;
};

UCLASS()
class UInteractionTestQuickInfo : public UQuickInfo
{
	GENERATED_BODY()

public:
	void ShowMessage_Implementation(FName Message, const FText& LocalizedMessage, UWidget* Parent, bool bAutomaticallyHide) override;

	static TArray<FString>& Shown();
};

// A perk of the skill tree: its effect grants the perk tag.
UCLASS()
class UInteractionTestPerkEffect : public UGameplayEffect
{
	GENERATED_BODY()

public:
	UInteractionTestPerkEffect();
};

// An AI character with the pawn side of interaction.
UCLASS()
class AInteractionTestAI : public AAICharacter
{
	GENERATED_BODY()

public:
	AInteractionTestAI(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UPawnInteractionComponent> PawnInteraction;
};
