/*
 * Declares editable data only: the component has no methods and enables no tick. EditAnywhere lets
 * each value be set on the class defaults and on single instances. The meshes, materials and
 * animations are hard references, so loading a component brings them in too.
 */
#pragma once

// UCoverDebugComponent: the settings level tools preview a cover with (a friendly mesh posed in
// the cover's animations, its cone and sides). The game only holds them.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "CoverDebugComponent.generated.h"

// Forward declarations are enough, since the members only point to these types.
class UAnimSequence;
class UMaterialInterface;
class USkeletalMesh;

UENUM(BlueprintType)
enum class ECoverSideDirection : uint8
{
	LEFT = 0,
	RIGHT = 1,
};

UCLASS(Config = Engine, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UCoverDebugComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	// UPROPERTY makes the garbage collector see the entries and keep the animations alive.
	UPROPERTY(EditAnywhere, Category = "Debug")
	TArray<TObjectPtr<UAnimSequence>> FriendlyStandAnimations;
	UPROPERTY(EditAnywhere, Category = "Debug")
	TArray<TObjectPtr<UAnimSequence>> FriendlyCrouchAnimations;
	UPROPERTY(EditAnywhere, Category = "Debug")
	TObjectPtr<USkeletalMesh> FriendlySkeletanMesh;
	UPROPERTY(EditAnywhere, Category = "Debug")
	TObjectPtr<UMaterialInterface> FriendlySkeletanMaterial;
	UPROPERTY(EditAnywhere, Category = "Debug")
	FLinearColor ConeColor = FLinearColor(1.f, 0.f, 0.f, 1.f);
	UPROPERTY(EditAnywhere, Category = "Debug")
	float ConeLength = 70.0f;
	UPROPERTY(EditAnywhere, Category = "Debug")
	ECoverSideDirection SideDirection = ECoverSideDirection::LEFT;
	// The three side flags are independent and may be on together, unlike SideDirection, which
	// holds one side.
	UPROPERTY(EditAnywhere, Category = "Debug")
	bool bShowFrontSide = false;
	UPROPERTY(EditAnywhere, Category = "Debug")
	bool bShowLeftSide = false;
	UPROPERTY(EditAnywhere, Category = "Debug")
	bool bShowRightSide = false;
	// No clamp is declared, so the editor accepts any number.
	UPROPERTY(EditAnywhere, Category = "Debug")
	float AnimationSlider = 2.0f;
};
