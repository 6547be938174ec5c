// The viewport's resize event: raised once per change of the game viewport's size, with that
// viewport, and not for a refused or unchanged size.

#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/Viewport.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

TEST(ViewportResizeTest, AChangeOfTheViewportSizeIsAnnouncedOnceWithTheViewport)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << TCHAR_TO_UTF8(*World.GetError());
	UGameViewportClient* Client = GEngine->GameViewport;
	ASSERT_NE(Client, nullptr);
	FVector2D Before;
	Client->GetViewportSize(Before);

	TArray<FViewport*> Heard;
	const FDelegateHandle Handle = FViewport::ViewportResizedEvent.AddLambda([&Heard](FViewport* Viewport, uint32) { Heard.Add(Viewport); });
	Client->SetViewportSize(Before + FVector2D(100.0, 50.0));
	Client->SetViewportSize(Before + FVector2D(100.0, 50.0));
	Client->SetViewportSize(FVector2D(0.0, 10.0));
	ASSERT_EQ(Heard.Num(), 1) << "the same size again and a refused size say nothing";
	EXPECT_EQ(Heard[0], Client->Viewport);
	EXPECT_EQ(Heard[0]->GetSizeXY(), FIntPoint(int32(Before.X) + 100, int32(Before.Y) + 50));

	Client->SetViewportSize(Before);
	EXPECT_EQ(Heard.Num(), 2);
	FViewport::ViewportResizedEvent.Remove(Handle);
}
