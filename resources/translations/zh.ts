<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutForm</name>
    <message>
        <source>Copyright © %1 The Kestrix4K authors. All rights reserved.</source>
        <translation>Copyright © %1 Kestrix4K 作者群。保留所有權利。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>下載更新</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支援</translation>
    </message>
    <message>
        <source>Check for user manual and Kestrix updates</source>
        <translation>檢查使用手冊與 Kestrix 更新</translation>
    </message>
    <message>
        <source>Please make sure that you are connected to the Internet. Press the &quot;Download update&quot; button to connect to the Internet to find out user manual and a new version of software.</source>
        <translation>請確認已連線到網際網路。按下「下載更新」按鈕即可連線到網際網路，尋找使用手冊與新版軟體。</translation>
    </message>
    <message>
        <source>File Name: Kestrix 4K</source>
        <translation>檔案名稱：Kestrix 4K</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>Build: </source>
        <translation>建置：</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>註解</translation>
    </message>
    <message>
        <source>Color Selection:</source>
        <translation>色彩選擇：</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>線條寬度：</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>字型大小：</translation>
    </message>
    <message>
        <source>Font Type:</source>
        <translation>字型：</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>註解設定</translation>
    </message>
    <message>
        <source> 6</source>
        <translation> 6</translation>
    </message>
    <message>
        <source>Transparency Setting:</source>
        <translation>透明度：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>BaseCameraSettingForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>攝影機設定</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>輸出解析度</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Image Mode</source>
        <translation>影像模式</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>相片/文字</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自動曝光</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>FW Version: </source>
        <translation>韌體版本：</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>自動白平衡</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>恢復原廠設定</translation>
    </message>
</context>
<context>
    <name>BrightnessForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>CaptureDiscard</name>
    <message>
        <source>It is a folder.</source>
        <translation>這是資料夾。</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>及其他 %1 個</translation>
    </message>
</context>
<context>
    <name>CaptureFolder</name>
    <message>
        <source>Cannot save to %1: %2</source>
        <translation>無法儲存到 %1：%2</translation>
    </message>
</context>
<context>
    <name>CloudForm</name>
    <message>
        <source>E-mail</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Cloud drive</source>
        <translation>雲端硬碟</translation>
    </message>
    <message>
        <source>Cloud file store</source>
        <translation>雲端儲存空間</translation>
    </message>
    <message>
        <source>Social network</source>
        <translation>社群網路</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>The sign-in was not completed in the browser.</source>
        <translation>未在瀏覽器中完成登入。</translation>
    </message>
    <message>
        <source>Signing in to this service is not configured.</source>
        <translation>尚未設定此服務的登入。</translation>
    </message>
    <message>
        <source>The sign-in could not wait for the browser.</source>
        <translation>登入無法等待瀏覽器回應。</translation>
    </message>
    <message>
        <source>The sign-in was refused.</source>
        <translation>登入遭拒。</translation>
    </message>
    <message>
        <source>The service did not allow the sign-in.</source>
        <translation>服務不允許登入。</translation>
    </message>
    <message>
        <source>The sign-in could not be completed.</source>
        <translation>無法完成登入。</translation>
    </message>
    <message>
        <source>The web browser could not be opened.</source>
        <translation>無法開啟網頁瀏覽器。</translation>
    </message>
</context>
<context>
    <name>CloudUploadForm</name>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>帳戶</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>upload canceled.</source>
        <translation>已取消上傳。</translation>
    </message>
    <message>
        <source>Upload finished.</source>
        <translation>上傳完成。</translation>
    </message>
    <message>
        <source>File is too large. File must be less than 350MB</source>
        <translation>檔案太大。檔案必須小於 350MB</translation>
    </message>
    <message>
        <source>The uplaod action will stop.
Please upload files again.</source>
        <translation>上傳即將停止。
請重新上傳檔案。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>JSON parsing failed.</source>
        <translation>無法解析 JSON 回應。</translation>
    </message>
    <message>
        <source>Please make sure if network environment is normal.</source>
        <translation>請確認網路環境是否正常。</translation>
    </message>
    <message>
        <source>An unexpected responses occured.
Please upload files again.</source>
        <translation>收到非預期的回應。
請重新上傳檔案。</translation>
    </message>
    <message>
        <source>The access token has expired. Please Login again.</source>
        <translation>登入已逾期，請重新登入。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Do you want to keep on last uploads?</source>
        <translation>要繼續上次的上傳嗎？</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>請至少選擇一個檔案。</translation>
    </message>
    <message>
        <source>You have already selected %1 files.
Please select fewer than 30 files to upload.</source>
        <translation>您已選擇 %1 個檔案。
請選擇少於 30 個檔案上傳。</translation>
    </message>
    <message>
        <source>Upload finished. %1 of %2 files did not arrive.</source>
        <translation>上傳完成。%2 個檔案中有 %1 個未送達。</translation>
    </message>
    <message>
        <source> %1 upload failed. Do you want to continue?</source>
        <translation> %1 上傳失敗。要繼續嗎？</translation>
    </message>
    <message>
        <source>Failed to open the file for reading.</source>
        <translation>無法開啟檔案以讀取。</translation>
    </message>
    <message>
        <source>Are you sure you want to stop upload files?</source>
        <translation>確定要停止上傳檔案嗎？</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>請選擇電源頻率</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60Hz（南北美洲、日本、
韓國、台灣）</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50Hz（其他地區）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>ConnectionLostBox</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>DiagramScene</name>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
</context>
<context>
    <name>FX200SettingForm</name>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>上下翻轉</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>左右鏡像</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>相片</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰階</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>一般</translation>
    </message>
</context>
<context>
    <name>FrameRateForm</name>
    <message>
        <source>StatusForm2</source>
        <translation>StatusForm2</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
</context>
<context>
    <name>IUrlOpener</name>
    <message>
        <source>No program is set up to open this link.</source>
        <translation>沒有設定可開啟此連結的程式。</translation>
    </message>
</context>
<context>
    <name>LTBForm</name>
    <message>
        <source>Search Video Source</source>
        <translation>搜尋視訊來源</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>自動調整</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>凍結</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>拍攝靜態影像</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>縮時拍攝</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>註解設定</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Do you want to stop Timelapse ?</source>
        <translation>要停止縮時拍攝嗎？</translation>
    </message>
    <message>
        <source>Do you want to stop the recording ?</source>
        <translation>要停止錄影嗎？</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Connection has been terminated.</source>
        <translation>連線已中斷。</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>磁碟空間不足，無法儲存檔案。</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>影像儲存失敗！</translation>
    </message>
    <message>
        <source>Network Disconnect</source>
        <translation>網路中斷</translation>
    </message>
    <message>
        <source>Please check your network connection.</source>
        <translation>請檢查網路連線。</translation>
    </message>
    <message>
        <source>Connect IP</source>
        <translation>連線 IP</translation>
    </message>
    <message>
        <source>Failed to connect to server.</source>
        <translation>無法連線到伺服器。</translation>
    </message>
    <message>
        <source>Failed to receive socket.</source>
        <translation>無法從伺服器接收資料。</translation>
    </message>
    <message>
        <source>Please check your network domain (network segment).</source>
        <translation>請檢查網路網段。</translation>
    </message>
</context>
<context>
    <name>NV900EthernetSettingForm</name>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>相片</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰階</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>底片</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>幻燈片</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>顯微鏡</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>上下翻轉</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>左右鏡像</translation>
    </message>
    <message>
        <source> (HDMI 90</source>
        <translation> (HDMI 90</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source> (HDMI 270</source>
        <translation> (HDMI 270</translation>
    </message>
</context>
<context>
    <name>NV900SettingForm</name>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>上下翻轉</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>左右鏡像</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>相片</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰階</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>底片</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>幻燈片</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>顯微鏡</translation>
    </message>
</context>
<context>
    <name>NoticeBox</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>PTZControlForm</name>
    <message>
        <source>Digital Zoom</source>
        <translation>數位變焦</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>自動對焦</translation>
    </message>
</context>
<context>
    <name>PaintForm</name>
    <message>
        <source>Ellipse</source>
        <translation>橢圓</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>移到最上層</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>移到最下層</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>上移一層</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>下移一層</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製物件</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
</context>
<context>
    <name>PicturePlaybackTBForm</name>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>手繪</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭頭</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>橢圓</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>註解設定</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Positive and Negative</source>
        <translation>正負片</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
</context>
<context>
    <name>PlaybackForm</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>儲存為 PDF</translation>
    </message>
    <message>
        <source>Document (*.pdf)</source>
        <translation>文件 (*.pdf)</translation>
    </message>
    <message>
        <source>write File</source>
        <translation>寫入檔案</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>無法開啟檔案：
%1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1</source>
        <translation>無法寫入檔案：
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>確定要刪除此檔案嗎？</translation>
    </message>
    <message>
        <source>The file does not exit.</source>
        <translation>檔案不存在。</translation>
    </message>
    <message>
        <source>These files could not be deleted:</source>
        <translation>無法刪除下列檔案：</translation>
    </message>
    <message>
        <source>There is no picture among the checked files.</source>
        <translation>勾選的檔案中沒有影像。</translation>
    </message>
    <message>
        <source>Please check if a mail program is installed and correctly configured.</source>
        <translation>請確認已安裝並正確設定郵件程式。</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>無法開啟影像。</translation>
    </message>
</context>
<context>
    <name>PlaybackTBForm</name>
    <message>
        <source>Cloud</source>
        <translation>雲端</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>第一頁</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>最後一頁</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>儲存為 PDF</translation>
    </message>
    <message>
        <source> Go to  </source>
        <translation> 前往  </translation>
    </message>
    <message>
        <source>  Page , </source>
        <translation>  頁， </translation>
    </message>
    <message>
        <source>Page must be 1.</source>
        <translation>頁數必須為 1。</translation>
    </message>
    <message>
        <source>Page must be between 1~</source>
        <translation>頁數必須介於 1~</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Please check your device.</source>
        <translation>請檢查您的裝置。</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>磁碟空間不足，無法儲存檔案。</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>影像儲存失敗！</translation>
    </message>
    <message>
        <source>Please stop the timelapse, record or freeze.</source>
        <translation>請先停止縮時拍攝、錄影或凍結。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>確定要刪除此檔案嗎？</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>無法開啟影像。</translation>
    </message>
    <message>
        <source>No program is set up to play this video.</source>
        <translation>沒有設定可播放此影片的程式。</translation>
    </message>
    <message>
        <source>Please save the picture under a name ending in .jpg or .jpeg.</source>
        <translation>請以 .jpg 或 .jpeg 結尾的名稱儲存影像。</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>無法刪除檔案。</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>儲存影像</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>影像 (*.jpg)</translation>
    </message>
    <message>
        <source>Are you sure you want to quit software? 
Timelapse, record or cloud are running.</source>
        <translation>確定要結束軟體嗎？ 
縮時拍攝、錄影或雲端上傳正在執行。</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>載入中</translation>
    </message>
    <message>
        <source>Please Wating...</source>
        <translation>請稍候...</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>縮時拍攝</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please reboot device to apply setting.</source>
        <translation>請重新啟動裝置以套用設定。</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
</context>
<context>
    <name>RTBForm</name>
    <message>
        <source>Next</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>攝影機設定</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>燈光</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>手繪</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭頭</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>橢圓</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>遮罩</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>聚光燈</translation>
    </message>
</context>
<context>
    <name>RTSPIPForm</name>
    <message>
        <source>Image Sharing</source>
        <translation>影像分享</translation>
    </message>
</context>
<context>
    <name>RTSPIPVer2Form</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>connect to</source>
        <translation>連線到</translation>
    </message>
    <message>
        <source>Manual Connect to IP</source>
        <translation>手動連線到 IP</translation>
    </message>
</context>
<context>
    <name>RTSPIPWirelessForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>connect to</source>
        <translation>連線到</translation>
    </message>
</context>
<context>
    <name>RTSPWirelessAccountForm</name>
    <message>
        <source>Log In</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please check Wireless Base connection.</source>
        <translation>請檢查無線基地台連線。</translation>
    </message>
    <message>
        <source>Please check password or network connection.</source>
        <translation>請檢查密碼或網路連線。</translation>
    </message>
</context>
<context>
    <name>RV500SettingForm</name>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>270</source>
        <translation>270</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>上下翻轉</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>左右鏡像</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>相片</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰階</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>一般</translation>
    </message>
</context>
<context>
    <name>RecordChain</name>
    <message>
        <source>This computer does not support hardware decoding capabilities.
Please try to lower output resolution of document camera.</source>
        <translation>此電腦不支援硬體解碼。
請降低實物攝影機的輸出解析度。</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] 請檢查音訊驅動程式是否正常。</translation>
    </message>
    <message>
        <source>%1 pictures were skipped because the computer could not keep up.
The recording in %2 is kept and plays at real speed.</source>
        <translation>電腦處理速度不足，略過了 %1 張畫面。
%2 中的錄影已保留，並以實際速度播放。</translation>
    </message>
    <message>
        <source>The recording was cut short: %1.</source>
        <translation>錄影提前結束：%1。</translation>
    </message>
    <message>
        <source>the camera was lost</source>
        <translation>攝影機已中斷</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>the folder %1 is no longer there</source>
        <translation>資料夾 %1 已不存在</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>無法寫入檔案（%1）</translation>
    </message>
    <message>
        <source>What was recorded up to then is kept in %1.</source>
        <translation>之前錄下的內容保留在 %1。</translation>
    </message>
</context>
<context>
    <name>RefreshCloseButtons</name>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>SearchWindowForm</name>
    <message>
        <source>USB Document Camera</source>
        <translation>USB 實物攝影機</translation>
    </message>
    <message>
        <source>Wireless Document Camera</source>
        <translation>無線實物攝影機</translation>
    </message>
    <message>
        <source>Image Sharing Server</source>
        <translation>影像分享伺服器</translation>
    </message>
    <message>
        <source>StatusForm</source>
        <translation>StatusForm</translation>
    </message>
    <message>
        <source>Search Window</source>
        <translation>搜尋</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>Camera Settings</source>
        <translation>攝影機設定</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>攝影機設定</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>自動對焦</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>免持自動對焦</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>對焦</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自動曝光</translation>
    </message>
    <message>
        <source> On</source>
        <translation> 開啟</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> 關閉</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>自動白平衡</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>相片 / 文字</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> 相片</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> 文字</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>   0 ° </source>
        <translation>   0 ° </translation>
    </message>
    <message>
        <source> 180 ° </source>
        <translation> 180 ° </translation>
    </message>
    <message>
        <source> Flip</source>
        <translation> 上下翻轉</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> 左右鏡像</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>輸出解析度</translation>
    </message>
    <message>
        <source>Power Frequency</source>
        <translation>電源頻率</translation>
    </message>
    <message>
        <source> 50Hz</source>
        <translation> 50Hz</translation>
    </message>
    <message>
        <source> 60Hz</source>
        <translation> 60Hz</translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation>韌體版本：</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>恢復原廠設定</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>恢復原廠設定</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>高畫面更新率</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>中畫面更新率</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>低畫面更新率</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please reboot RV-300 to apply setting.</source>
        <translation>請重新啟動 RV-300 以套用設定。</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved to %1</source>
        <translation>無法將設定儲存到 %1</translation>
    </message>
</context>
<context>
    <name>TR410SettingForm</name>
    <message>
        <source>On</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>上下翻轉</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>左右鏡像</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>相片</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>一般</translation>
    </message>
</context>
<context>
    <name>TR520SettingForm</name>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>上下翻轉</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>左右鏡像</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>相片</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰階</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>底片</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>幻燈片</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>顯微鏡</translation>
    </message>
</context>
<context>
    <name>TimeLapseFieldRules</name>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>拍攝間隔必須介於 1~3600。</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>拍攝時間必須介於 1~1000。</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>畫面數必須介於 1~1000。</translation>
    </message>
    <message>
        <source>Only allow English characters and numbers.</source>
        <translation>只允許英文字母與數字。</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>拍攝間隔不可空白。</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>拍攝時間不可空白。</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>畫面數不可空白。</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>請重新選擇開始時間。</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>縮時拍攝</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>檔案名稱：</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>選擇開始時間</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>縮時拍攝設定</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>立即</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>開始於</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>拍攝間隔</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>拍攝時間</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>拍攝畫面數</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>張</translation>
    </message>
</context>
<context>
    <name>TxtInputDialog</name>
    <message>
        <source>TxtInputDialog</source>
        <translation>TxtInputDialog</translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>errorform</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>optionform_4k</name>
    <message>
        <source>optionform_4k</source>
        <translation>optionform_4k</translation>
    </message>
    <message>
        <source>FilePath</source>
        <translation>FilePath</translation>
    </message>
    <message>
        <source>File Directory :</source>
        <translation>檔案目錄：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>恢復原廠設定</translation>
    </message>
    <message>
        <source>Audio Record :</source>
        <translation>錄音：</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>啟用錄音</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>語言：</translation>
    </message>
    <message>
        <source>Software factory reset :</source>
        <translation>軟體恢復原廠設定：</translation>
    </message>
    <message>
        <source>Share Image :</source>
        <translation>分享影像：</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>影像品質</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Unicast/Multicast</source>
        <translation>單播/多播</translation>
    </message>
    <message>
        <source>Unicast</source>
        <translation>單播</translation>
    </message>
    <message>
        <source>Multicast</source>
        <translation>多播</translation>
    </message>
    <message>
        <source> Factory reset</source>
        <translation> 恢復原廠設定</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> 瀏覽</translation>
    </message>
    <message>
        <source>Audio :</source>
        <translation>音訊：</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] 請檢查音訊驅動程式是否正常。</translation>
    </message>
    <message>
        <source>Are you sure you want to reset to factory defaults?</source>
        <translation>確定要恢復原廠預設值嗎？</translation>
    </message>
    <message>
        <source>You will need to restart Kestrix 4K manually.</source>
        <translation>您需要手動重新啟動 Kestrix 4K。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>要重新啟動應用程式以套用變更嗎？</translation>
    </message>
    <message>
        <source>Timelapse, record or cloud are running. They are finished before the program ends. Continue?</source>
        <translation>縮時拍攝、錄影或雲端上傳正在執行，將在程式結束前完成。要繼續嗎？</translation>
    </message>
</context>
<context>
    <name>videoThread_D3d</name>
    <message>
        <source>Please check your connection.</source>
        <translation>請檢查連線。</translation>
    </message>
</context>
</TS>
