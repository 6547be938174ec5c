#pragma once

// AController: what possesses a pawn and steers it. Player controllers take input; AI
// controllers (a later module) think. The controller owns the player state and the control
// rotation, the direction the pawn is meant to look in.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "Controller.generated.h"

class ACharacter;
class APawn;
class APlayerController;
class APlayerState;
class USceneComponent;

DECLARE_LOG_CATEGORY_EXTERN(LogController, Log, All);

// The states a controller moves through.
extern const FName NAME_Playing;
extern const FName NAME_Spectating;
extern const FName NAME_Inactive;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnPossessedPawnChanged, APawn*, OldPawn, APawn*, NewPawn);

// Not abstract: a plain controller possesses pawns that have no AI class of their own.
UCLASS(NotBlueprintable, NotPlaceable)
class AController : public AActor
{
	GENERATED_BODY()

public:
	AController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;
	void Destroyed() override;
	void GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const override;

	// ---- Possession ----

	// Takes control of InPawn (releasing the current pawn and InPawn's old controller first);
	// the hooks of both sides run through OnPossess. Null releases the current pawn.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	void Possess(APawn* InPawn);
	// Releases the current pawn.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	void UnPossess();

	// Sets the pawn without the possession hooks (the possession step and restarts use it).
	virtual void SetPawn(APawn* InPawn);

	UFUNCTION(BlueprintCallable, Category = "Pawn")
	APawn* GetPawn() const { return Pawn; }
	template<class T>
	T* GetPawn() const
	{
		return Cast<T>(Pawn);
	}
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	ACharacter* GetCharacter() const { return Character; }

	// The actor the controller looks through: its pawn, else itself.
	virtual AActor* GetViewTarget() const;

	// The pawn is being destroyed: release it.
	virtual void PawnPendingDestroy(APawn* InPawn);
	// Called when the game mode could not spawn a pawn for this controller.
	virtual void FailedToSpawnPawn();

	// Fired when the possessed pawn changes (old, new).
	UPROPERTY(BlueprintAssignable, Category = "Pawn")
	FOnPossessedPawnChanged OnPossessedPawnChanged;

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "OnPossess"))
	void ReceivePossess(APawn* PossessedPawn);

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "OnUnpossess"))
	void ReceiveUnPossess(APawn* UnpossessedPawn);

	// ---- Control rotation ----

	UFUNCTION(BlueprintCallable, Category = "Pawn")
	virtual FRotator GetControlRotation() const;
	// The pawn is moving along a path it was asked to follow.
	virtual bool IsFollowingAPath() const;
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	virtual void SetControlRotation(const FRotator& NewRotation);
	// Puts the controller at the start spot (location and control rotation).
	virtual void SetInitialLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation);
	// Sets the control rotation (and the pawn's facing when bResetCamera).
	virtual void ClientSetRotation(FRotator NewRotation, bool bResetCamera = false);
	virtual void ClientSetLocation(FVector NewLocation, FRotator NewRotation);

	// Where the controller sees from: the pawn's eyes, else its own location.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	virtual void GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const;

	// True when nothing blocks the straight line from the view point to Other. There is no
	// collision world yet, so any valid actor other than this controller's pawn is visible.
	UFUNCTION(BlueprintCallable, Category = "AI")
	virtual bool LineOfSightTo(const AActor* Other, FVector ViewPoint = FVector(ForceInit), bool bAlternateChecks = false) const;

	// Stops the pawn's movement at once.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	virtual void StopMovement();

	// ---- Input filters ----

	// Nested: each true needs a false to lift it.
	UFUNCTION(BlueprintCallable, Category = "Input")
	virtual void SetIgnoreMoveInput(bool bNewMoveInput);
	UFUNCTION(BlueprintCallable, Category = "Input")
	virtual void ResetIgnoreMoveInput();
	UFUNCTION(BlueprintCallable, Category = "Input")
	virtual bool IsMoveInputIgnored() const;
	UFUNCTION(BlueprintCallable, Category = "Input")
	virtual void SetIgnoreLookInput(bool bNewLookInput);
	UFUNCTION(BlueprintCallable, Category = "Input")
	virtual void ResetIgnoreLookInput();
	UFUNCTION(BlueprintCallable, Category = "Input")
	virtual bool IsLookInputIgnored() const;
	UFUNCTION(BlueprintCallable, Category = "Input")
	virtual void ResetIgnoreInputFlags();

	// ---- Kind ----

	UFUNCTION(BlueprintCallable, Category = "Pawn")
	bool IsLocalController() const;
	bool IsLocalPlayerController() const;
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	bool IsPlayerController() const { return bIsPlayerController; }

	// ---- Player state ----

	// Spawns the game mode's player state class (owned by this controller).
	virtual void InitPlayerState();
	// Destroys the player state.
	virtual void CleanupPlayerState();

	template<class T>
	T* GetPlayerState() const
	{
		return Cast<T>(PlayerState);
	}

	UPROPERTY(BlueprintReadWrite, Category = "Controller")
	TObjectPtr<APlayerState> PlayerState;

	// The spot the controller last started from (player start or world settings).
	UPROPERTY()
	TWeakObjectPtr<AActor> StartSpot;

	// Back to the map-start state (the game mode's ResetLevel).
	void Reset() override;

	// ---- State ----

	FName GetStateName() const { return StateName; }
	bool IsInState(FName InStateName) const { return StateName == InStateName; }
	virtual void ChangeState(FName NewState);

	// Set by subclasses that want a player state even without a player (AI with scores).
	UPROPERTY(EditDefaultsOnly, Category = "Controller")
	uint8 bWantsPlayerState : 1;

	// The controller's root follows its pawn.
	UPROPERTY(EditDefaultsOnly, Category = "Controller")
	uint8 bAttachToPawn : 1;

protected:
	// Possession as the engine does it: release the old pawn and the new pawn's old controller,
	// the pawn's PossessedBy, set the pawn, face it, restart it.
	virtual void OnPossess(APawn* InPawn);
	// Release: the pawn's UnPossessed, then no pawn.
	virtual void OnUnPossess();

	void AttachToPawn(APawn* InPawn);
	void DetachFromPawn();

	UPROPERTY()
	uint8 bIsPlayerController : 1;

	// Counters of SetIgnoreMoveInput/SetIgnoreLookInput.
	uint8 IgnoreMoveInput = 0;
	uint8 IgnoreLookInput = 0;

	UPROPERTY()
	FRotator ControlRotation = FRotator::ZeroRotator;

	UPROPERTY()
	FName StateName;

private:
	UPROPERTY()
	TObjectPtr<APawn> Pawn;

	UPROPERTY()
	TObjectPtr<ACharacter> Character;

	UPROPERTY()
	TObjectPtr<USceneComponent> TransformComponent;
};
