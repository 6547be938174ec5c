#pragma once

// ABrush: an actor whose shape is a box in the level. The level editor's brush geometry does not
// exist here, so the brush is its box component (scaled by the actor).

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "UObject/ObjectPtr.h"

#include "Brush.generated.h"

class UBoxComponent;

UCLASS(NotBlueprintable)
class ABrush : public AActor
{
	GENERATED_BODY()

public:
	ABrush();

	UBoxComponent* GetBrushComponent() const { return BrushComponent; }

	// Box as the level's geometry; volumes are not static geometry.
	virtual bool IsStaticBrush() const { return true; }
	virtual bool IsVolumeBrush() const { return false; }

protected:
	UPROPERTY(Category = "Collision", VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UBoxComponent> BrushComponent;
};
