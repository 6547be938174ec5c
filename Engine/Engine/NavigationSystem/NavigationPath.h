#pragma once

// UNavigationPath: a found path as an object, for code that holds paths the way blueprints do.

#include "CoreMinimal.h"
#include "AI/Navigation/NavigationTypes.h"
#include "UObject/Object.h"

#include "NavigationPath.generated.h"

UCLASS(BlueprintType)
class UNavigationPath : public UObject
{
	GENERATED_BODY()

public:
	UNavigationPath(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	~UNavigationPath() override;

	// Corners of the path from start to end (kept in step with the shared path).
	UPROPERTY(BlueprintReadOnly, Category = "Navigation")
	TArray<FVector> PathPoints;

	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	bool IsValid() const;
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	bool IsStringPulled() const { return true; }
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	bool IsPartial() const;
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	double GetPathLength() const;
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	double GetPathCost() const;
	// Keep the path found again when the navigation under it changes.
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	void EnableRecalculationOnInvalidation(bool bShouldAutoUpdate);

	void SetPath(FNavPathSharedPtr NewSharedPath);
	FNavPathSharedPtr GetPath() { return SharedPath; }

private:
	void OnPathEvent(FNavigationPath* UpdatedPath, ENavPathEvent::Type PathEvent);
	void SetPathPointsFromPath(const FNavigationPath& NativePath);

	FNavPathSharedPtr SharedPath;
	FDelegateHandle PathObserverDelegateHandle;
};
