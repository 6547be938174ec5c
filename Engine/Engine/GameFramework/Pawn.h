#pragma once

// APawn: an actor a controller can possess. It takes movement and look input from its
// controller, can face the control rotation, and creates its input component when a local
// player possesses it.

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"

#include "Pawn.generated.h"

class AController;
class APlayerController;
class APlayerState;
class UInputComponent;
class UPawnMovementComponent;
class UPawnNoiseEmitterComponent;

DECLARE_LOG_CATEGORY_EXTERN(LogPawn, Log, All);

DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FPawnControllerChangedSignature, APawn*, Pawn, AController*, OldController, AController*, NewController);

UCLASS(config = Game, Blueprintable)
class APawn : public AActor
{
	GENERATED_BODY()

public:
	APawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Actor ----

	void PostActorCreated() override;
	void PostLoad() override;
	void PreInitializeComponents() override;
	void PostInitializeComponents() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void Destroyed() override;
	void GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const override;
	FVector GetVelocity() const override;
	// A pawn takes input only from its controller: these switch that on and off.
	void EnableInput(APlayerController* PlayerController) override;
	void DisableInput(APlayerController* PlayerController) override;

	bool InputEnabled() const { return bInputEnabled; }

	// ---- Controller ----

	UPROPERTY(Transient)
	TObjectPtr<AController> Controller;

	UFUNCTION(BlueprintCallable, Category = "Pawn")
	AController* GetController() const { return Controller; }
	template<class T>
	T* GetController() const
	{
		return Cast<T>(Controller);
	}

	// The controller takes this pawn: owner, player state, the blueprint event.
	virtual void PossessedBy(AController* NewController);
	// The controller lets go: no owner, no player state, no input component.
	virtual void UnPossessed();
	// The controller changed (possession or release): ReceiveControllerChangedDelegate is told.
	virtual void NotifyControllerChanged();

	// Every change of controller, with the one before and the one now (either may be null).
	UPROPERTY(BlueprintAssignable, Category = "Pawn")
	FPawnControllerChangedSignature ReceiveControllerChangedDelegate;

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Possessed"))
	void ReceivePossessed(AController* NewController);

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Unpossessed"))
	void ReceiveUnpossessed(AController* OldController);

	UFUNCTION(BlueprintCallable, Category = "Pawn")
	bool IsControlled() const;
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	bool IsPlayerControlled() const;
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	bool IsLocallyControlled() const;
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	bool IsBotControlled() const;

	UFUNCTION(BlueprintCallable, Category = "Pawn")
	APlayerState* GetPlayerState() const { return PlayerState; }
	template<class T>
	T* GetPlayerState() const
	{
		return Cast<T>(PlayerState);
	}
	void SetPlayerState(APlayerState* NewPlayerState);

	// Local player that possesses the pawn from start-up (a map-placed or spawned pawn).
	UPROPERTY(EditAnywhere, Category = "Pawn")
	TEnumAsByte<EAutoReceiveInput::Type> AutoPossessPlayer;

	// When an AI controller of AIControllerClass is spawned for the pawn.
	UPROPERTY(EditAnywhere, Category = "Pawn")
	EAutoPossessAI AutoPossessAI = EAutoPossessAI::PlacedInWorld;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pawn")
	TSubclassOf<AController> AIControllerClass;

	// Spawns AIControllerClass and lets it possess the pawn (none while a controller has it).
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	virtual void SpawnDefaultController();

	// Called by the controller after possession (and by the game mode after a respawn).
	virtual void Restart();
	// Restart on the side of the local player: input component and camera.
	virtual void PawnClientRestart();
	void DispatchRestart(bool bCallClientRestart);
	virtual void NotifyRestarted() {}
	// Game mode defaults for a freshly (re)started player pawn.
	virtual void SetPlayerDefaults() {}

	// Back to the map-start state (the game mode's ResetLevel): an uncontrolled pawn goes away.
	void Reset() override;

	// The controller goes away while the pawn stays: release it.
	virtual void DetachFromControllerPendingDestroy();

	// ---- Rotation ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pawn")
	uint8 bUseControllerRotationPitch : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pawn")
	uint8 bUseControllerRotationYaw : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pawn")
	uint8 bUseControllerRotationRoll : 1;

	// Turns the pawn towards the control rotation on the axes that follow the controller.
	virtual void FaceRotation(FRotator NewControlRotation, float DeltaTime = 0.f);

	UFUNCTION(BlueprintCallable, Category = "Pawn")
	virtual FRotator GetControlRotation() const;
	// Where the pawn aims: the control rotation for a player, the actor rotation otherwise.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	virtual FRotator GetBaseAimRotation() const;
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	virtual FRotator GetViewRotation() const;

	// Height of the eyes above the actor's location.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	float BaseEyeHeight = 64.f;

	UFUNCTION(BlueprintCallable, Category = "Pawn")
	virtual FVector GetPawnViewLocation() const;

	// ---- Input ----

	// Binds the pawn's input (the input component is created on possession by a local player).
	virtual void SetupPlayerInputComponent(UInputComponent* /*PlayerInputComponent*/) {}
	virtual UInputComponent* CreatePlayerInputComponent();
	virtual void DestroyPlayerInputComponent();

	UPROPERTY(EditDefaultsOnly, Category = "Input")
	TSubclassOf<UInputComponent> OverrideInputComponentClass;

	// Movement input of this frame, consumed by the movement component.
	UFUNCTION(BlueprintCallable, Category = "Pawn|Input")
	virtual void AddMovementInput(FVector WorldDirection, float ScaleValue = 1.0f, bool bForce = false);
	UFUNCTION(BlueprintCallable, Category = "Pawn|Input")
	virtual FVector ConsumeMovementInputVector();
	UFUNCTION(BlueprintCallable, Category = "Pawn|Input")
	FVector GetPendingMovementInputVector() const { return ControlInputVector; }
	UFUNCTION(BlueprintCallable, Category = "Pawn|Input")
	FVector GetLastMovementInputVector() const { return LastControlInputVector; }
	// Adds to the pending input unless movement input is ignored (bForce adds anyway).
	void Internal_AddMovementInput(FVector WorldAccel, bool bForce = false);
	// The input store itself, for the movement component (the forms above may go through it).
	FVector Internal_GetPendingMovementInputVector() const { return ControlInputVector; }
	FVector Internal_GetLastMovementInputVector() const { return LastControlInputVector; }
	FVector Internal_ConsumeMovementInputVector();
	bool IsMoveInputIgnored() const;

	// Look input through the player controller.
	UFUNCTION(BlueprintCallable, Category = "Pawn|Input")
	virtual void AddControllerPitchInput(float Val);
	UFUNCTION(BlueprintCallable, Category = "Pawn|Input")
	virtual void AddControllerYawInput(float Val);
	UFUNCTION(BlueprintCallable, Category = "Pawn|Input")
	virtual void AddControllerRollInput(float Val);

	// ---- Movement ----

	// The first pawn movement component among the pawn's components.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	virtual UPawnMovementComponent* GetMovementComponent() const;

	// ---- Noise ----

	// The noise emitter on the pawn, else on its controller; null when neither has one.
	UPawnNoiseEmitterComponent* GetPawnNoiseEmitterComponent() const;

protected:
	UPROPERTY(Transient)
	TObjectPtr<APlayerState> PlayerState;

	// The controller before the last change (for NotifyControllerChanged).
	UPROPERTY(Transient)
	TObjectPtr<AController> PreviousController;

	UPROPERTY()
	uint8 bInputEnabled : 1;

	UPROPERTY(Transient)
	FVector ControlInputVector = FVector::ZeroVector;

	UPROPERTY(Transient)
	FVector LastControlInputVector = FVector::ZeroVector;

	// Part of the map as loaded (spawned before the world initialised its actors), for AutoPossessAI.
	bool bPlacedInWorld = false;

private:
	// The last emitter lookup and what it was made from (this pawn's components, its controller
	// and that controller's components, by their stamps): noise is made on every shot and step,
	// and an AI controller carries many components, so they are walked again only after a change.
	mutable TWeakObjectPtr<UPawnNoiseEmitterComponent> NoiseEmitterFound;
	mutable const AController* NoiseEmitterController = nullptr;
	mutable uint64 NoiseEmitterPawnStamp = 0;
	mutable uint64 NoiseEmitterControllerStamp = 0;
	mutable bool bNoiseEmitterFound = false;
};
