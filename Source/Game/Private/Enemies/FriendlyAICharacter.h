#pragma once

// AFriendlyAICharacter: the allied humanoid that fights on the player's side, the pawn that
// waypoint following expects as the followed character.

#include "CoreMinimal.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Delegates/IDelegateInstance.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "FriendlyAICharacter.generated.h"

// The ally's posture: what it carries and how ready it is.
UENUM(BlueprintType)
enum class EFriendlyAIState : uint8
{
	RELAXED_NO_WEAPON = 0,
	RELAXED_WITH_WEAPON = 1,
	FIGHTER = 2,
};

class ULookAtComponent;

USTRUCT(BlueprintType)
struct FFriendlyAIParameters
{
	GENERATED_BODY()

	// The player's shots may hit this friendly; otherwise the player's weapon holds fire on it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Friendly")
	bool bCanBeShotByPlayer = false;

	// At begin play the friendly joins the talk manager with its group and these switches.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Friendly|Talk")
	bool bRegisterToTalkManager = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Friendly|Talk")
	bool bTalkOnTargetSeen = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Friendly|Talk")
	bool bTalkOnTargetUnseen = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Friendly|Talk")
	bool bTalkOnEnemySpotted = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Friendly|Talk")
	bool bTalkOnEnemyLost = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Friendly|Talk")
	bool bTalkOnAllyDeath = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Friendly|Talk")
	bool bTalkOnApproachingCover = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Friendly|Talk")
	bool bTalkOnThrowingGrenade = true;

	// Seconds the ally goes on aiming at its target while moving after the player stopped aiming
	// at it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Friendly")
	float TimeToAimAtTargetWhileBeingTargetedAndMoving = 2.f;
};

class UMovementFailSafeComponent;
class UDialogueLookAtComponent;
class UDialogueInteractiveComponent;
class UPrimitiveComponent;
class USceneComponent;

UCLASS(Blueprintable)
class AFriendlyAICharacter : public AAICharacter
{
	GENERATED_BODY()

public:
	AFriendlyAICharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void EndPlay(EEndPlayReason::Type EndPlayReason) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Friendly")
	FFriendlyAIParameters FriendlyParams;

	// The controller's AI state as it last reported it.
	EAIState GetCachedAIState() const { return static_cast<EAIState>(CachedAIState); }

	// Frees the ally when it gets stuck on its waypoint route.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Friendly")
	TObjectPtr<UMovementFailSafeComponent> MovementFailsafeComponent;

	// The posture; its stop animations are chosen by it (and by the crouch flag).
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Friendly")
	EFriendlyAIState FriendlyAIState = EFriendlyAIState::RELAXED_NO_WEAPON;

	// A look-at hands its body turn to another component, and gets it back.
	UFUNCTION()
	void OnExternalRotationStart(ULookAtComponent* LookAtComponent, FRotator ActorRotation);

	UFUNCTION()
	void OnExternalRotationEnd(ULookAtComponent* LookAtComponent);

	// Whether the ally takes covers (its controller's cover control).
	UFUNCTION(BlueprintCallable, Category = "Friendly")
	void SetShouldUseCoverState(bool bState);

	// ---- Conversations ----

	// The ally's dialogue parts; a blueprint adds them, and those left unset are looked up on the
	// ally when its components are initialised (the camera and the pivot by their names).
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Friendly|Dialogue")
	TObjectPtr<UDialogueLookAtComponent> DialogueLookAtComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Friendly|Dialogue")
	TObjectPtr<UDialogueInteractiveComponent> DialogueInteractiveComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Friendly|Dialogue")
	TObjectPtr<UPrimitiveComponent> CapsuleOverlapComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Friendly|Dialogue")
	TObjectPtr<USceneComponent> InteractiveCamera;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Friendly|Dialogue")
	TObjectPtr<USceneComponent> InteractionPivotComponent;

	// The view blend of a first-person conversation with the ally.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Friendly|Dialogue")
	float DialogueBlendTime = 1.0f;

	void PostInitializeComponents() override;
	// The dialogue component gets the ally's camera once a controller holds the ally.
	void PossessedBy(AController* NewController) override;

	// Puts the weapon away for a conversation (true) and takes it again (false).
	virtual void SetWeaponHolstered(bool bHolster);
	bool IsWeaponHolstered() const { return bWeaponHolstered; }

	// Some look-at of the ally has its body turn handed over.
	bool IsExternalRotationActive() const { return ExternallyRotatingLookAts.Num() > 0; }

private:
	void OnControllerAIStateChanged(EAIState OldState, EAIState NewState);

	// A whole word for the state, as the ally's blueprints read it.
	uint32 CachedAIState = static_cast<uint32>(EAIState::IDLE);
	FDelegateHandle AIStateChangedHandle;
	TWeakObjectPtr<class UAIStatesComponent> WatchedStates;

	TArray<TWeakObjectPtr<ULookAtComponent>> ExternallyRotatingLookAts;
	bool bWeaponHolstered = false;
	EFriendlyAIState StateBeforeHolster = EFriendlyAIState::RELAXED_NO_WEAPON;
};
