/*
 * Sorts the bound laser images into two sets when the widget is constructed, then polls the
 * player's aim every tick to choose which set is visible. The standard set is also handed to the
 * base class as Lines, so only those four images are in the array that the base's PlaceLines works
 * on. A remembered flag keeps ticks without a change from touching any image.
 */
#include "HUD/ReticleLaserWidget.h"

#include "Components/Image.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Player/FPPCharacter.h"

UReticleLaserWidget::UReticleLaserWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UReticleLaserWidget::NativeConstruct()
{
	Super::NativeConstruct();
	PacifistCrosshairLasers.Append({Image_UpLeftLaser, Image_UpRightLaser, Image_DownLeftLaser, Image_DownRightLaser});
	StandardCrosshairLasers.Append({Image_DownLaser, Image_LeftLaser, Image_RightLaser, Image_UpLaser});
	// The order down, left, right, up must match the one the base expects in Lines, since
	// positions go by index.
	Lines = StandardCrosshairLasers;
	// The lasers keep their own colours.
	bUpdateCrosshairColor = false;
	ShowStandardLook();
}

void UReticleLaserWidget::ShowStandardLook()
{
	for (UImage* Laser : StandardCrosshairLasers)
	{
		if (Laser)
		{
			Laser->SetVisibility(ESlateVisibility::Visible);
		}
	}
	for (UImage* Centre : {Image_CenterSquareLaser.Get(), Image_CenterDotLaser.Get()})
	{
		if (Centre)
		{
			Centre->SetVisibility(ESlateVisibility::Visible);
		}
	}
	for (UImage* Laser : PacifistCrosshairLasers)
	{
		if (Laser)
		{
			Laser->SetVisibility(ESlateVisibility::Hidden);
		}
	}
}

void UReticleLaserWidget::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	Super::NativeTick(MyGeometry, InDeltaTime);
	const AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(this);
	if (!Player)
	{
		return;
	}
	const bool bFriendly = Player->bAimingAtFriendly;
	// Images change only when the aim flips between friendly and not friendly; enemy and neutral
	// both give the standard look.
	if (bFriendly == bPacifistShown)
	{
		return;
	}
	if (bFriendly)
	{
		for (UImage* Laser : StandardCrosshairLasers)
		{
			if (Laser)
			{
				Laser->SetVisibility(ESlateVisibility::Hidden);
			}
		}
		for (UImage* Laser : PacifistCrosshairLasers)
		{
			if (Laser)
			{
				Laser->SetVisibility(ESlateVisibility::Visible);
			}
		}
		for (UImage* Centre : {Image_CenterSquareLaser.Get(), Image_CenterDotLaser.Get()})
		{
			if (Centre)
			{
				Centre->SetVisibility(ESlateVisibility::Hidden);
			}
		}
	}
	else
	{
		ShowStandardLook();
	}
	bPacifistShown = bFriendly;
}
