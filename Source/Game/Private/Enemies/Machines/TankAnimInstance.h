#pragma once

// UTankAnimInstance: the anim instance of the tracked heavy machine: the aim of its guns, lights,
// head and body, its destroyed tracks, the track offsets from the ground following, the two track
// speeds (forward speed plus a turning differential) and the searchlights' scanning blend.

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"

#include "TankAnimInstance.generated.h"

class ASkarnTank;
class ASkarnTankController;

UCLASS(Blueprintable)
class UTankAnimInstance : public UAnimInstance
{
	GENERATED_BODY()

public:
	void NativeInitializeAnimation() override;
	void NativeUpdateAnimation(float DeltaSeconds) override;

	// Track speeds for this frame from the machine's turn and velocity.
	void UpdateTrackSpeeds(float DeltaSeconds);
	void UpdateScanningAlpha(float DeltaSeconds);

	UPROPERTY(BlueprintReadOnly, Category = "Tank")
	float GunLYaw = 0.f;
	UPROPERTY(BlueprintReadOnly, Category = "Tank")
	float GunLPitch = 0.f;
	UPROPERTY(BlueprintReadOnly, Category = "Tank")
	float GunRYaw = 0.f;
	UPROPERTY(BlueprintReadOnly, Category = "Tank")
	float GunRPitch = 0.f;
	UPROPERTY(BlueprintReadOnly, Category = "Tank")
	float LightLYaw = 0.f;
	UPROPERTY(BlueprintReadOnly, Category = "Tank")
	float LightRYaw = 0.f;
	UPROPERTY(BlueprintReadOnly, Category = "Tank")
	float LightLPitch = 0.f;
	UPROPERTY(BlueprintReadOnly, Category = "Tank")
	float LightRPitch = 0.f;
	UPROPERTY(BlueprintReadOnly, Category = "Tank")
	float HeadYaw = 0.f;
	UPROPERTY(BlueprintReadOnly, Category = "Tank")
	float BodyYaw = 0.f;
	UPROPERTY(BlueprintReadOnly, Category = "Tank")
	bool bLeftFrontTrackDestroyed = false;
	UPROPERTY(BlueprintReadOnly, Category = "Tank")
	bool bLeftBackTrackDestroyed = false;
	UPROPERTY(BlueprintReadOnly, Category = "Tank")
	bool bRightFrontTrackDestroyed = false;
	UPROPERTY(BlueprintReadOnly, Category = "Tank")
	bool bRightBackTrackDestroyed = false;
	UPROPERTY(BlueprintReadOnly, Category = "Tank")
	bool bForcedLightAnimation = false;
	UPROPERTY(BlueprintReadOnly, Category = "Tank")
	float TrackOffsetBR = 0.f;
	UPROPERTY(BlueprintReadOnly, Category = "Tank")
	float TrackOffsetBL = 0.f;
	UPROPERTY(BlueprintReadOnly, Category = "Tank")
	float TrackOffsetFR = 0.f;
	UPROPERTY(BlueprintReadOnly, Category = "Tank")
	float TrackOffsetFL = 0.f;
	// 0..1.
	UPROPERTY(BlueprintReadOnly, Category = "Tank")
	float ScanningAlpha = 0.f;
	UPROPERTY(BlueprintReadOnly, Category = "Tank")
	float SpeedLeft = 0.f;
	UPROPERTY(BlueprintReadOnly, Category = "Tank")
	float SpeedRight = 0.f;

	ASkarnTank* GetTank() const { return Tank; }

private:
	ASkarnTank* Tank = nullptr;
	ASkarnTankController* TankController = nullptr;
	bool bLastScanning = false;
	FRotator PreviousRotation = FRotator::ZeroRotator;
};
