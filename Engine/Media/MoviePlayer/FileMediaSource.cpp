/*
 * Turns the stored file path into the path a media player opens.
 */
#include "MoviePlayer/FileMediaSource.h"

#include "Misc/Paths.h"

FString UFileMediaSource::GetFullPath() const
{
	if (FilePath.IsEmpty() || !FPaths::IsRelative(FilePath))
	{
		return FilePath;
	}
	if (FilePath.StartsWith(TEXT("./")))
	{
		// Chopping two characters drops the "./", leaving "Movies/Intro.mp4".
		return FPaths::Combine(FPaths::ProjectContentDir(), FilePath.RightChop(2));
	}
	return FPaths::Combine(FPaths::ProjectDir(), FilePath);
}

FString UFileMediaSource::GetUrl() const
{
	return GetFullPath();
}
