#pragma once

// FScreenshotRequest: a request to capture the game viewport at the end of the current frame.
// The game viewport client answers it after the frame's drawing: it reads the viewport's pixels
// and hands them to UGameViewportClient::OnScreenshotCaptured, then the request is cleared.

#include "CoreMinimal.h"

class FScreenshotRequest
{
public:
	// Asks for a capture of the next frame end. The UI flag and file name are kept for whoever
	// handles the capture; a new request replaces an unanswered one.
	static void RequestScreenshot(bool bInShowUI);
	static void RequestScreenshot(const FString& InFilename, bool bInShowUI, bool bAddFilenameSuffix);

	static bool IsScreenshotRequested() { return bIsScreenshotRequested; }
	static bool ShouldShowUI() { return bShowUI; }
	static const FString& GetFilename() { return Filename; }

	// Forgets the request (done by the viewport client once it has answered).
	static void Reset();

private:
	static bool bIsScreenshotRequested;
	static bool bShowUI;
	static FString Filename;
};
