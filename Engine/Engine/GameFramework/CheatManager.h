#pragma once

// UCheatManager: the developer console commands of a player controller (its outer). Each command
// is an Exec function, reached by typing it in the console.

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"

#include "CheatManager.generated.h"

class AActor;
class ADebugCameraController;
class APlayerController;

UCLASS(Blueprintable, Within = PlayerController)
class UCheatManager : public UObject
{
	GENERATED_BODY()

public:
	UCheatManager();

	// Class spawned by EnableDebugCamera.
	UPROPERTY(EditAnywhere, Category = "Debug Camera")
	TSubclassOf<ADebugCameraController> DebugCameraControllerClass;

	// The debug camera spawned for this player, kept between uses.
	UPROPERTY(Transient)
	TObjectPtr<ADebugCameraController> DebugCameraControllerRef;

	// Set up once the controller has created this manager.
	virtual void InitCheatManager();

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "InitCheatManager"))
	void ReceiveInitCheatManager();

	APlayerController* GetOuterAPlayerController() const;

	UFUNCTION(BlueprintPure, Category = "Cheat Manager")
	APlayerController* GetPlayerController() const { return GetOuterAPlayerController(); }

	UWorld* GetWorld() const override;

	// ---- Commands ----

	// Toggles whether the player's pawn can be damaged.
	UFUNCTION(Exec)
	virtual void God();

	// The pawn flies (collision kept).
	UFUNCTION(Exec)
	virtual void Fly();

	// Ends Fly and Ghost.
	UFUNCTION(Exec)
	virtual void Walk();

	// The pawn flies without collision.
	UFUNCTION(Exec)
	virtual void Ghost();

	// Moves the pawn to what the player looks at.
	UFUNCTION(Exec)
	virtual void Teleport();

	// Scales the pawn's collision and mesh by F.
	UFUNCTION(Exec)
	virtual void ChangeSize(float F);

	// Sets the world's time dilation.
	UFUNCTION(Exec)
	virtual void Slomo(float NewTimeDilation);

	// Destroys what the player looks at.
	UFUNCTION(Exec)
	virtual void DestroyTarget();

	// Spawns an actor of the named class in front of the player.
	UFUNCTION(Exec)
	virtual void Summon(const FString& ClassName);

	// Moves the player to a location and rotation (the form bug reports print).
	UFUNCTION(Exec)
	virtual void BugItGo(float X, float Y, float Z, float Pitch, float Yaw, float Roll);

	// The same from "X,Y,Z" and "Pitch,Yaw,Roll"; an empty rotation is zero.
	UFUNCTION(Exec)
	virtual void BugItGoString(const FString& TheLocation, const FString& TheRotation);

	// What BugItGo does: ghost mode, then the pawn and the control rotation go there.
	virtual void BugItWorker(FVector TheLocation, FRotator TheRotation);

	// Switches the local player to a free debug camera.
	UFUNCTION(Exec)
	virtual void EnableDebugCamera();

	// Switches back from the debug camera (run on the debug camera's own cheat manager).
	UFUNCTION(Exec)
	virtual void DisableDebugCamera();

	UFUNCTION(Exec)
	virtual void ToggleDebugCamera();

protected:
	// Parses "A,B,C" into three numbers (missing ones 0); false with a message when a part is not a number.
	static bool ParseCommaTriple(const FString& Text, const TCHAR* What, double& OutA, double& OutB, double& OutC);
	// What the player looks at along the view (up to MaxDistance); null when nothing is hit.
	AActor* TraceFromView(float MaxDistance, FVector& OutLocation, FVector& OutNormal) const;
};
