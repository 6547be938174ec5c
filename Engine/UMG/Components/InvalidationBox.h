#pragma once

// One child whose drawing is cached until it changes. Nothing is drawn headless: the cache flag
// is kept, and the child is laid out as if the box were not there.

#include "CoreMinimal.h"
#include "Components/ContentWidget.h"

#include "InvalidationBox.generated.h"

UCLASS()
class UInvalidationBox : public UContentWidget
{
	GENERATED_BODY()

public:
	UInvalidationBox(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Caching")
	bool GetCanCache() const { return bCanCache; }
	UFUNCTION(BlueprintCallable, Category = "Caching")
	void SetCanCache(bool CanCache) { bCanCache = CanCache; }
	// Drops the cache so the child is drawn afresh; nothing is cached headless.
	UFUNCTION(BlueprintCallable, Category = "Caching")
	void InvalidateCache() {}

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Caching")
	bool bCanCache = true;

protected:
	FName GetScreenWidgetType() const override;
	FVector2D ComputeDesiredSize() const override;
	void ArrangeChildren(const FGeometry& AllottedGeometry) override;
};
