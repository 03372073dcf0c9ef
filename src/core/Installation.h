#pragma once

#include "platform/Deployment.h"
#include "platform/IniFile.h"

#include <QString>

#include <memory>

// Where the program is installed. Folders end with a separator.
inline QString GS_EXE_PATH;
inline QString GS_IMG_PATH;
inline QString GS_GOODS_PATH;
inline QString GS_LOG_PATH;
inline QString GS_CID_PATH;
inline QString GS_LOG_FILE; // for failures of the start-up, the caller-ID poll and the sounds
inline QString GS_CIDLOG_FILE;
inline QString GS_INI_NAME;
inline QString GS_INI_FILE;

/// The request trace is written here, when the folder exists.
inline QString GS_REQ_LOG_DIR;

inline QString GS_VERSION = "1.1.92";

/// The program file's time as "yyyymmddhhnn".
inline QString GS_BUILD_VER;

/// The user's settings file.
inline std::unique_ptr<platform::IniFile> ENV_INI;

/// What the installation's deployment.ini says.
inline platform::Deployment DEPLOYMENT;

/// Sets the paths above for the running edition and opens the settings file. Creates nothing.
void setProgramFolder(const QString& folder);

/// Reads the folder's deployment.ini into DEPLOYMENT. A program does so once, at its start.
void loadDeployment(const QString& folder);
