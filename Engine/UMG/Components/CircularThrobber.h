#pragma once

// UCircularThrobber: pieces running round a circle to show work in progress.

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Styling/SlateBrush.h"

#include "CircularThrobber.generated.h"

UCLASS()
class UCircularThrobber : public UWidget
{
	GENERATED_BODY()

public:
	UCircularThrobber(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// 1..25 pieces.
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetNumberOfPieces(int32 InNumberOfPieces);
	// Seconds per turn (at least a little above 0).
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetPeriod(float InPeriod);
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetRadius(float InRadius) { Radius = InRadius; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	int32 NumberOfPieces = 6;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	float Period = 0.75f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	float Radius = 16.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush Image;

	// Whether Radius sizes the circle (otherwise the widget's geometry does).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	bool bEnableRadius = true;

protected:
	// The circle's bounds: twice the radius.
	FVector2D ComputeDesiredSize() const override;
};
