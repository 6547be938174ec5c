#pragma once

// URadialDamageAreaComponent: an area without collision whose explosions the owning content
// counts itself (it calls ApplyDamage for each one it accepts); after enough calls the owner's
// blueprint hears OnComponentDestroyed. For designers it draws its box or sphere and a guide line.

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "Math/Color.h"
#include "Weapons/Damage/RadialDamageAreaShape.h"

#include "RadialDamageAreaComponent.generated.h"

class AController;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnRDAComponentDestroyed, AController*, Instigator);

UCLASS(Blueprintable, ClassGroup = "Weapons", meta = (BlueprintSpawnableComponent))
class URadialDamageAreaComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	URadialDamageAreaComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Radial Damage Area")
	ERadialDamageAreaShape Shape = ERadialDamageAreaShape::SPHERE;

	// Half size of the box.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Radial Damage Area")
	FVector BoxExtent = FVector(50.0, 50.0, 50.0);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Radial Damage Area")
	float CapsuleRadius = 50.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Radial Damage Area")
	float CapsuleHalfHeight = 50.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Radial Damage Area")
	float SphereRadius = 50.0f;

	// End of the designer's guide line, drawn from the component.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Radial Damage Area")
	FVector TraceEndPoint = FVector::ZeroVector;

	// After firing, further calls are ignored.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Radial Damage Area")
	bool bSendInfoOnlyOnce = true;

	// For the owning content, which decides which explosions it passes on.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Radial Damage Area")
	float RadialDamageThreshold = 500.0f;

	// ApplyDamage calls needed before OnComponentDestroyed.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Radial Damage Area")
	int32 RadialDamageThresholdCount = 1;

	UPROPERTY(BlueprintAssignable, Category = "Radial Damage Area")
	FOnRDAComponentDestroyed OnComponentDestroyed;

	// For the owning content.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Radial Damage Area")
	bool bDebug = false;

	// The shape is drawn only while the component is selected.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Radial Damage Area")
	bool bDrawOnlyIfSelected = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Radial Damage Area")
	FColor Color = FColor(143, 143, 189, 255);

	int32 AppliedCount = 0;
	bool bFired = false;

	// One explosion the owning content accepted.
	UFUNCTION(BlueprintCallable, Category = "Radial Damage Area")
	void ApplyDamage(AController* Instigator);

	// The box and the sphere draw themselves; the capsule has no drawing.
	FPrimitiveSceneProxy* CreateSceneProxy() override;
};
