#pragma once

// The targets suite's world: the game's game mode with the player, AI pawns with their health,
// a main look-at and a cover component, possessed by the game's AI controller with a cover
// control; a cover with one shoot cone, walls, and a listener of the targets component's events.

#include "CoreMinimal.h"
#include "AI/AlertTypes.h"
#include "AI/AICommonActionInterface.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "Perception/AIPerceptionTypes.h"
#include "Perception/AISenseConfig_Hearing.h"
#include "AI/BaseAIController.h"
#include "AI/Covers/Cover.h"
#include "AI/ReferencePoints/ShootStyleData.h"
#include "Characters/AICharacter.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"

#include "TargetsTestTypes.generated.h"

class UAiHealthComponent;
class UAICoverControlComponent;
class UAISenseConfig_Sight;
class UAIThreatComponent;
class UAIThreatControlComponent;
class UBoxComponent;
class USceneComponent;
class UCoverComponent;
class ULookAtComponent;
class UMySensingComponent;
class UCapsuleComponent;
class UGameplayComponent;

UCLASS()
class ATargetsTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	ATargetsTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class ATargetsTestController : public ABaseAIController
{
	GENERATED_BODY()

public:
	ATargetsTestController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The tests hand the senses control their reports themselves: of the controller's senses only
	// damage stays on.
	void PostInitializeComponents() override;

	UPROPERTY()
	TObjectPtr<UAICoverControlComponent> CoverControl;
};

// The same controller with a sight sense that reports every pawn it sees.
UCLASS()
class ATargetsTestSightController : public ATargetsTestController
{
	GENERATED_BODY()

public:
	ATargetsTestSightController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// This sight takes the place of the senses control's.
	void PostInitializeComponents() override;

	UPROPERTY()
	TObjectPtr<UAISenseConfig_Sight> Sight;
};

// An AI pawn whose eyes are at its actor location; tests possess it themselves.
UCLASS()
class ATargetsTestCharacter : public AAICharacter
{
	GENERATED_BODY()

public:
	ATargetsTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAiHealthComponent> Health;

	UPROPERTY()
	TObjectPtr<ULookAtComponent> LookAt;

	UPROPERTY()
	TObjectPtr<UCoverComponent> Cover;
};

// A cover with one cone along +X from its location, 45 degrees to each side.
UCLASS()
class ATargetsTestCover : public ACover
{
	GENERATED_BODY()

public:
	ATargetsTestCover(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USceneComponent> Root;

	FShootStyleData Cone;
};

// A box that blocks everything; tests size it.
UCLASS()
class ATargetsTestWall : public AActor
{
	GENERATED_BODY()

public:
	ATargetsTestWall(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

UCLASS()
class UTargetsTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnSpotted(APawn* SpottedTarget, APawn* ControlledPawn);

	UFUNCTION()
	void OnChanged(APawn* PreviousTarget, APawn* CurrentTarget, APawn* ControlledPawn);

	UFUNCTION()
	void OnLost(APawn* ControlledPawn);

	UFUNCTION()
	void OnSeen(APawn* SeenTarget, APawn* ControlledPawn, bool bTargetSeeUs);

	UFUNCTION()
	void OnUnseen(APawn* UnSeenTarget, APawn* ControlledPawn);

	UFUNCTION()
	void OnAggressorAdded(APawn* Aggressor);

	UFUNCTION()
	void OnAggressorRemoved(APawn* Aggressor);

	UFUNCTION()
	void OnDetected(AActor* Detector);

	UFUNCTION()
	void OnPlayerHeard(APawn* HeardPawn);

	UFUNCTION()
	void OnBlinded();

	UFUNCTION()
	void OnInvisible(APawn* Pawn) { Hidden.Add(Pawn); }

	UFUNCTION()
	void OnVisualPhase(uint8 Phase) { VisualPhases.Add(Phase); }

	// Counts the close sense's reports.
	UFUNCTION()
	void OnPerceived(AActor* Actor, FAIStimulus Stimulus);

	UFUNCTION()
	void OnVisualAlertLevelChange(EAttentionAlertLevel NewLevel);

	static FString NameOf(const UObject* Object) { return Object ? Object->GetName() : FString(TEXT("none")); }

	// The events of the targets components listened to, in order.
	TArray<FString> Events;
	int32 Detections = 0;
	int32 Heard = 0;
	int32 Blinded = 0;
	TArray<APawn*> Hidden;
	TArray<uint8> VisualPhases;
	int32 CloseSuccesses = 0;
	int32 CloseFailures = 0;
	TArray<EAttentionAlertLevel> VisualLevels;
};

// The game's controller with every sense of its senses control on, and a threat control.
UCLASS()
class ASensesTestController : public ATargetsTestController
{
	GENERATED_BODY()

public:
	ASensesTestController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;

	UPROPERTY()
	TObjectPtr<UAIThreatControlComponent> ThreatControl;
};

// A controller whose senses control counts the reports of several sensors.
UCLASS()
class AMultiSensesTestController : public ATargetsTestController
{
	GENERATED_BODY()

public:
	AMultiSensesTestController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A dialogue component a test puts in and out of an interaction.
UCLASS()
class UStatesTestDialogue : public UDialogueInteractiveComponent
{
	GENERATED_BODY()

public:
	void SetInProgress(bool bInProgress) { bInteractionInProgress = bInProgress; }
};

// A controller whose alert is a spider's.
UCLASS()
class ASpiderTestController : public ASensesTestController
{
	GENERATED_BODY()

public:
	ASpiderTestController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A controller whose alert is the flying machine's.
UCLASS()
class AAerialTestController : public ASensesTestController
{
	GENERATED_BODY()

public:
	AAerialTestController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A controller whose alert is a rat's.
UCLASS()
class ARatTestController : public ASensesTestController
{
	GENERATED_BODY()

public:
	ARatTestController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// An action of the pawn a threat interrupts.
UCLASS()
class UThreatTestAction : public UActorComponent, public IAICommonActionInterface
{
	GENERATED_BODY()

public:
	bool IsCommonActionActive() const override { return bActive; }
	void InterruptAction(bool bImmediately) override
	{
		bActive = false;
		Interrupts += bImmediately ? 1 : 0;
	}

	bool bActive = false;
	int32 Interrupts = 0;
};

// An actor that is a threat.
UCLASS()
class AThreatTestActor : public AActor
{
	GENERATED_BODY()

public:
	AThreatTestActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAIThreatComponent> Threat;

	// The shape a threat may make a navigation obstacle of.
	UPROPERTY()
	TObjectPtr<UBoxComponent> Shape;
};

// An actor that senses with the game's pawn sensing from its own location, facing +X.
UCLASS()
class ASensingTestSensor : public AActor
{
	GENERATED_BODY()

public:
	ASensingTestSensor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USceneComponent> Root;

	UPROPERTY()
	TObjectPtr<UMySensingComponent> Sensing;
};

// Writes down the pawn sensing's reports and the hearing stimuli of a perception component.
UCLASS()
class USensingTestListener : public UObject
{
	GENERATED_BODY()

public:
	void Listen(UMySensingComponent* Sensing);

	UFUNCTION()
	void OnSee(APawn* Pawn) { Events.Add(TEXT("see ") + UTargetsTestListener::NameOf(Pawn)); }
	UFUNCTION()
	void OnLost(APawn* Pawn);
	UFUNCTION()
	void OnClose(APawn* Pawn, bool bAuto);
	UFUNCTION()
	void OnNotClose(APawn* Pawn) { Events.Add(TEXT("not close ") + UTargetsTestListener::NameOf(Pawn)); }
	UFUNCTION()
	void OnHear(APawn* Instigator, const FVector& Location, float Volume);
	UFUNCTION()
	void OnPerceived(AActor* Actor, FAIStimulus Stimulus);

	TArray<FString> Events;
	// When set, a report of a pawn coming close (or of lost eye contact, with bForgetOnLost) makes
	// this sensing forget whom it knows.
	UMySensingComponent* Forgetting = nullptr;
	bool bForgetOnLost = false;
	// The hearing stimuli received, with the world time at which each arrived.
	TArray<FAIStimulus> Heard;
	TArray<double> HeardAt;
};

// A pawn that AI may see, with a capsule that blocks sight but no health component.
UCLASS()
class ASensingTestPawn : public APawn
{
	GENERATED_BODY()

public:
	ASensingTestPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UCapsuleComponent> Capsule;

	UPROPERTY()
	TObjectPtr<UGameplayComponent> Gameplay;
};

// A plain hearing config that claims the game's hearing sense.
UCLASS()
class UForeignHearingTestConfig : public UAISenseConfig_Hearing
{
	GENERATED_BODY()

public:
	TSubclassOf<UAISense> GetSenseImplementation() const override;
};
